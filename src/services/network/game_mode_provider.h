#pragma once

#include <functional>
#include <ranges>

#include "kestrel/support/ordered_map.h"
#include "services/network/game_mode.h"

namespace ringfall::services {

// Which modes a scene's menus may offer. All start switched off.
class IGameModeProvider {
 public:
  using Modes = std::ranges::filter_view<std::ranges::owning_view<std::vector<EGameMode>>,
                                         std::function<bool(EGameMode)>>;

  virtual ~IGameModeProvider() = default;

  virtual void SetGameModeState(EGameMode gameMode, bool enable) = 0;
  virtual bool GetGameModeState(EGameMode gameMode) const = 0;
  // In declaration order. The switches are read when the result is walked, so it must not outlive
  // the provider.
  virtual Modes GetAllEnableMode() const = 0;
};

class GameModeProvider final : public IGameModeProvider {
 public:
  GameModeProvider();

  void SetGameModeState(EGameMode gameMode, bool enable) override;
  bool GetGameModeState(EGameMode gameMode) const override;
  Modes GetAllEnableMode() const override;

 private:
  OrderedMap<EGameMode, bool> _gameModeStates;
};

}  // namespace ringfall::services
