#pragma once

#include <optional>
#include <string>

#include "game/hud/layout/ui_layout_mode.h"
#include "kestrel/support/container.h"
#include "kestrel/support/event.h"
#include "lobby/leagues/league_type.h"
#include "services/network/cloud_region_code.h"
#include "services/plugins/store/stored_remainder.h"

namespace ringfall::services {
class IPlayerPrefsSecure;
}

namespace ringfall::core {

// What the profile stores, in the stored order. A text that was never chosen is empty.
struct SharedDataFields {
  services::CloudRegionCode PreferredRegion{};
  game::EGameUiLayoutMode GameUiLayoutMode{};
  // The highest league that the public rating has reached.
  lobby::ELeagueType MaxLeague{};
  float MusicVolume = 0;
  float SoundVolume = 0;
  int GamesCount = 0;
  // The hidden rating, for matchmaking, and the shown one, which decides the league.
  int PlayerDangerInternal = 0;
  int PlayerDangerPublic = 0;
  std::string QualitySettings;
  std::string PlayerNickname;
  std::string SkinName;
  std::string SystemLanguage;
  int Kills = 0;
  int Deaths = 0;
  int CountShowCustomVideo = 0;
  int ViewFilterPreset = 0;
};

// The player's profile: one for the whole run. Set fields, then Save.
class SharedData : public SharedDataFields {
 public:
  static constexpr const char* PlayerPrefsKey = "SharedData";

  static std::shared_ptr<SharedData> GetDefault(
      std::shared_ptr<services::IPlayerPrefsSecure> store);

  void SetPlayerPrefs(std::shared_ptr<services::IPlayerPrefsSecure> store);
  // Raises OnChange, then stores the profile as the listeners have left it.
  void Save();

  Event<> OnChange;

 private:
  friend class SharedDataLoader;

  std::shared_ptr<services::IPlayerPrefsSecure> _playerPrefs;
  // What the stored profile held that this version cannot read, written back by Save.
  services::StoredRemainder _unread;
};

class ISharedDataLoader {
 public:
  virtual ~ISharedDataLoader() = default;
  // The stored profile, or a new one.
  virtual std::shared_ptr<SharedData> Load() = 0;
};

class SharedDataLoader final : public ISharedDataLoader {
 public:
  static constexpr int DangerMinValue = 1000;

  using Inject = Needs<services::IPlayerPrefsSecure>;
  explicit SharedDataLoader(std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs)
      : _playerPrefs(std::move(playerPrefs)) {}

  std::shared_ptr<SharedData> Load() override;

 private:
  std::shared_ptr<services::IPlayerPrefsSecure> _playerPrefs;
};

}  // namespace ringfall::core
