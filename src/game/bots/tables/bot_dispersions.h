#pragma once

#include <map>
#include <optional>

#include "kestrel/support/container.h"
#include "kestrel/support/json_mapper.h"

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::game {

struct BotDispersionData {
  // For players with at most this many games behind them.
  int GamesCount = 0;
  // How well the bots aim: 100 is their best, and at 50 they wobble twice as far.
  int DispersionPercent = 0;
  KESTREL_JSON(GamesCount, DispersionPercent);
};

// Makes bots aim worse for a player who is new to the game.
class IBotsDispersionDataProvider {
 public:
  virtual ~IBotsDispersionDataProvider() = default;

  virtual void LoadData(std::string_view assetPath) = 0;
  virtual float GetDispersion(int gamesCount) const = 0;
};

class BotsDispersionDataProvider final : public IBotsDispersionDataProvider {
 public:
  // For players beyond the last record.
  static constexpr float BaseDipersion = 0.4f;

  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit BotsDispersionDataProvider(
      std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
      : _resourceProvider(std::move(resourceProvider)) {}

  void LoadData(std::string_view assetPath) override;
  float GetDispersion(int gamesCount) const override;

 private:
  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  // Percents by games count.
  std::optional<std::map<int, int>> _dispersions;
};

}  // namespace ringfall::game
