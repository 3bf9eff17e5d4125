/*
 * Declares the builder that gives the hub's zones their effects. `Build` subscribes to the zone
 * controller, and from then on each report goes straight to the match start or to the window state
 * machine. Nothing happens in a zone until `Build` has been called.
 */
#pragma once

#include "kestrel/support/container.h"
#include "lobby/hub_windows/base_window_fsm.h"
#include "lobby/place_triggers/place_trigger.h"
#include "services/network/game_mode.h"

namespace ringfall::lobby {

class IStartModeGameController;

// Says what walking into each of the hub's zones does.
class IBasePlaceTriggerBuilder {
 public:
  virtual ~IBasePlaceTriggerBuilder() = default;
  virtual void Build() = 0;
};

// Remembers nothing about the player's position. Its handlers use the members below, so it has to
// stay alive as long as zones are reported.
class BasePlaceTriggerBuilder final : public IBasePlaceTriggerBuilder, public Listener {
 public:
  using Inject = Needs<IBasePlaceTriggerController, IStartModeGameController, IBaseWindowFSM>;
  BasePlaceTriggerBuilder(std::shared_ptr<IBasePlaceTriggerController> zones,
                          std::shared_ptr<IStartModeGameController> matchStart,
                          std::shared_ptr<IBaseWindowFSM> windowFsm)
      : _zones(std::move(zones)),
        _matchStart(std::move(matchStart)),
        _windowFSM(std::move(windowFsm)) {}

  void Build() override;

 private:
  void StartMatchIn(EBasePlaceTrigger zone, EGameMode mode);
  // The window follows the player: it opens on entering, and gives way to `MainMenu` on leaving if
  // it is still the current one.
  void OpenWindowIn(EBasePlaceTrigger zone, EBaseWindowType window);

  std::shared_ptr<IBasePlaceTriggerController> _zones;
  std::shared_ptr<IStartModeGameController> _matchStart;
  std::shared_ptr<IBaseWindowFSM> _windowFSM;
};

}  // namespace ringfall::lobby
