#pragma once

#include "core/state_machines/controller_fsm.h"
#include "kestrel/support/container.h"
#include "kestrel/support/enum.h"

namespace ringfall::game {
class IPlayer;
}

namespace ringfall::lobby {

// `MainMenu` is free walking.
KESTREL_ENUM(EBaseWindowType, MainMenu, SettingsGeneral, SettingsControls, SettingsServer,
             InventoryWindow, SettingsLanguage, ShopSkins, Dialogues = 8, General,
             SettingsViewFilter);

using IBaseWindowState = core::IStateFSM<EBaseWindowType>;

// Which of the hub's windows is open.
class IBaseWindowFSM : public core::IControllerFSM<EBaseWindowType> {
 public:
  // Starts in the main menu.
  virtual void Initialize() = 0;
};

class IBaseWindowFSMFactory {
 public:
  virtual ~IBaseWindowFSMFactory() = default;

  // Before the machine is first resolved: its states take the player as they are created.
  virtual void Initialize(Handle<game::IPlayer> localPlayer) = 0;
  virtual std::shared_ptr<IBaseWindowState> CreateState(EBaseWindowType windowType) = 0;
};

class BaseWindowControllerFSM final
    : public core::AbstractControllerFSM<EBaseWindowType, IBaseWindowFSM> {
 public:
  using Inject = Needs<IBaseWindowFSMFactory>;
  explicit BaseWindowControllerFSM(const std::shared_ptr<IBaseWindowFSMFactory>& factory);

  void Initialize() override;
};

}  // namespace ringfall::lobby
