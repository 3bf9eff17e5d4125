#pragma once

#include "core/wallet/currency_type.h"
#include "kestrel/support/container.h"
#include "kestrel/support/json_mapper.h"
#include "lobby/leagues/league_type.h"

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::lobby {

struct LeagueData {
  ELeagueType LeagueType = ELeagueType::NoLeagueYet;
  // Public ratings, both inclusive.
  int LowValue = 0;
  int HighValue = 0;
  core::ECurrencyType RewardType = core::ECurrencyType::Soft;
  // Paid once, on first reaching the league.
  int RewardValue = 0;

  KESTREL_JSON(LeagueType, LowValue, HighValue, RewardType, RewardValue);
};

// The league table. Reading it before it is loaded throws.
class ILeagueDataProvider {
 public:
  virtual ~ILeagueDataProvider() = default;

  virtual void LoadData(std::string_view jsonAssetPath) = 0;
  // Throws for a league that the table lacks.
  virtual const LeagueData& GetLeagueData(ELeagueType leagueType) const = 0;
  // The first league whose range holds the rating, or NoLeagueYet.
  virtual ELeagueType GetLeagueTypeFromValue(int value) const = 0;
  // In the table's order.
  virtual std::vector<LeagueData> GetAllLeaguesData() const = 0;
};

class LeagueDataProvider final : public ILeagueDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit LeagueDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
      : _resourceProvider(std::move(resourceProvider)) {}

  void LoadData(std::string_view jsonAssetPath) override;
  const LeagueData& GetLeagueData(ELeagueType leagueType) const override;
  ELeagueType GetLeagueTypeFromValue(int value) const override;
  std::vector<LeagueData> GetAllLeaguesData() const override { return Leagues().Values(); }

 private:
  using Table = OrderedMap<ELeagueType, LeagueData>;

  const Table& Leagues() const;

  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  std::optional<Table> _leaguesData;
};

}  // namespace ringfall::lobby
