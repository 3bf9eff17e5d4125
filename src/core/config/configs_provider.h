/*
 * Declares a table of numbers keyed by an enum, as an interface and its one implementation. Both
 * are templates over the key type, and EConfigProperty is the key used for the main configuration.
 * LoadData has to run before the getters or SetValue can find anything. Values are held as floats
 * whatever type they are read as.
 */
#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/math.h"
#include "kestrel/support/ordered_map.h"

namespace ringfall::core {

class IKestrelResourceProvider;

// LoadData converts the table's keys to this type, so a new tuning number needs an entry here as
// well as in the JSON.
KESTREL_ENUM(EConfigProperty, RoomRoundDurationDeathmatch, RoomRoundDurationSurvival,
             RoomLandingAreaDuration, RoomTimeToCloseSurvival, RoomTimeToCloseDeatmatch,
             IsDebugBuild, SurvivalKillRate, SurvivalDefaultBattleReward, DeathmatchKillRate,
             DeathmatchDefaultBattleReward, CameraGameFar, MaxCharactersCountInDeathmatch,
             MaxCharactersCountInSurvival, MaxCharactersCountInPolygon, DisconnectMaxPing,
             DisconnectMaxPingTimeOut, DisconnectByPingEnable,
             DisconnectApplicationPauseTimeoutLobby, DisconnectApplicationPauseTimeoutGame,
             DeathAreaStartSize, DeathAreaEndSize, DeathAreaDecreaseSpeed, MaxPingForOnlinePlay);

// The game's tuning numbers. Reading one that the table lacks throws.
template <class Property>
class IConfigsProvider {
 public:
  virtual ~IConfigsProvider() = default;

  // Replaces the whole table, so changes made through SetValue are lost. Throws when there is no
  // text asset at the path, and then keeps the old table.
  virtual void LoadData(std::string_view jsonPath) = 0;
  // Rounds the stored float, so 2.7 gives 3, and throws when it does not fit an int. Whole numbers
  // above 16777216 may already have lost precision as floats.
  virtual int GetIntegerValue(Property configProperty) const = 0;
  virtual float GetFloatValue(Property configProperty) const = 0;
  // True for anything but zero, so 0.5 and -1 count as true.
  virtual bool GetBooleanValue(Property configProperty) const = 0;
  // For the rest of the run. A number that the table lacks cannot be added.
  virtual void SetValue(Property configProperty, float value) = 0;
};

template <class Property>
class ConfigsProvider final : public IConfigsProvider<Property> {
 public:
  using Inject = Needs<IKestrelResourceProvider>;
  explicit ConfigsProvider(std::shared_ptr<IKestrelResourceProvider> resources)
      : _resources(std::move(resources)) {}

  void LoadData(std::string_view jsonPath) override;
  int GetIntegerValue(Property configProperty) const override;
  float GetFloatValue(Property configProperty) const override;
  bool GetBooleanValue(Property configProperty) const override;
  void SetValue(Property configProperty, float value) override;

 private:
  std::shared_ptr<IKestrelResourceProvider> _resources;
  OrderedMap<Property, float> _properties;
};

// The member definitions are in the .cpp, so another key type needs its own explicit instantiation
// there and a line like this one.
extern template class ConfigsProvider<EConfigProperty>;

using IMainConfig = IConfigsProvider<EConfigProperty>;

}  // namespace ringfall::core
