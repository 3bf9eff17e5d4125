/*
 * Adds the base scene's own buttons to the on-foot controls: two open windows through the window
 * state machine, and one tries to collect a weapon. The general on-foot dependencies go to the
 * parent class, and only the two that these buttons need are kept here.
 */
#include "lobby/hub_builders/base_input_builder.h"

#include "game/loot/hub_weapons/weapon_collector.h"
#include "lobby/hub_windows/base_window_fsm.h"

namespace ringfall::lobby {

BaseInputBuilder::BaseInputBuilder(
    std::shared_ptr<game::IInputController> inputController,
    std::shared_ptr<game::ICameraControllerSwitcher> cameraSwitcher,
    std::shared_ptr<game::IWeaponDefaultSelector> weaponDefaultSelector,
    std::shared_ptr<game::IWeaponSelectorBuilder> weaponSelectorBuilder,
    std::shared_ptr<services::INetworkConnector> networkConnector,
    std::shared_ptr<IBaseWindowFSM> windowFsm,
    std::shared_ptr<game::IWeaponCollectorBase> weaponCollector)
    : OnFootInputBuilder(std::move(inputController), std::move(cameraSwitcher),
                         std::move(weaponDefaultSelector), std::move(weaponSelectorBuilder),
                         std::move(networkConnector)),
      _windowFsm(std::move(windowFsm)),
      _weaponCollector(std::move(weaponCollector)) {}

// The handlers capture this and look up their members when a button is pressed, so the builder has
// to outlive the subscriptions.
void BaseInputBuilder::SubscribeSceneButtons() {
  using enum game::EInputEvents;
  On(EscButton, [this] { _windowFsm->Switch(EBaseWindowType::SettingsGeneral); });
  On(InventoryButton, [this] { _windowFsm->Switch(EBaseWindowType::InventoryWindow); });
  On(ActionButton, [this] { _weaponCollector->TryToCollectWeapon(); });
}

}  // namespace ringfall::lobby
