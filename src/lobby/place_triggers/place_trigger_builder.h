#pragma once

#include "kestrel/support/container.h"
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

class BasePlaceTriggerBuilder final : public IBasePlaceTriggerBuilder, public Listener {
 public:
  using Inject = Needs<IBasePlaceTriggerController, IStartModeGameController>;
  BasePlaceTriggerBuilder(std::shared_ptr<IBasePlaceTriggerController> zones,
                          std::shared_ptr<IStartModeGameController> matchStart)
      : _zones(std::move(zones)), _matchStart(std::move(matchStart)) {}

  void Build() override;

 private:
  void StartMatchIn(EBasePlaceTrigger zone, EGameMode mode);

  std::shared_ptr<IBasePlaceTriggerController> _zones;
  std::shared_ptr<IStartModeGameController> _matchStart;
};

}  // namespace ringfall::lobby
