/*
 * Specialises the on-foot controls for the hub by overriding the step that subscribes the scene
 * buttons. The window machine and the weapon collector are kept as members here, so that this step
 * has them at hand.
 */
#pragma once

#include "game/hud/input/on_foot_input_builder.h"
#include "kestrel/support/container.h"

namespace ringfall::game {
class IWeaponCollectorBase;
}

namespace ringfall::lobby {

class IBaseWindowFSM;

// The hub's controls.
class BaseInputBuilder final : public game::OnFootInputBuilder {
 public:
  using Inject = Needs<game::IInputController, game::ICameraControllerSwitcher,
                       game::IWeaponDefaultSelector, game::IWeaponSelectorBuilder,
                       services::INetworkConnector, IBaseWindowFSM, game::IWeaponCollectorBase>;
  // The parameters stand in the same order as the types in Inject, so keep the two lists in step.
  BaseInputBuilder(std::shared_ptr<game::IInputController> inputController,
                   std::shared_ptr<game::ICameraControllerSwitcher> cameraSwitcher,
                   std::shared_ptr<game::IWeaponDefaultSelector> weaponDefaultSelector,
                   std::shared_ptr<game::IWeaponSelectorBuilder> weaponSelectorBuilder,
                   std::shared_ptr<services::INetworkConnector> networkConnector,
                   std::shared_ptr<IBaseWindowFSM> windowFsm,
                   std::shared_ptr<game::IWeaponCollectorBase> weaponCollector);

 private:
  // Private, so it is reached through the base class and not called on this type directly.
  void SubscribeSceneButtons() override;

  // Shared ownership: the window machine lives at least as long as this builder.
  std::shared_ptr<IBaseWindowFSM> _windowFsm;
  std::shared_ptr<game::IWeaponCollectorBase> _weaponCollector;
};

}  // namespace ringfall::lobby
