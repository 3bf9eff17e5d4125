/*
 * Counts game events over the player's lifetime and writes all counts to the preferences at each
 * increment. Load has to come first: it creates the map whose presence the other methods check.
 */
#include "liveops/counters/game_statistic_storage.h"

#include "services/plugins/store/stored_json.h"

namespace ringfall::liveops {
namespace {

// Read as a record, so that members of other names are kept aside rather than counted.
struct StoredCounts {
  // Counts are saved from a map keyed by EStatisticType but read through this record, so a new
  // statistic needs a member here and a line in Load as well.
  int GameStart = 0;
  int GameWin = 0;
  int GameLose = 0;
  int AdsWatch = 0;
  KESTREL_JSON(GameStart, GameWin, GameLose, AdsWatch);
};

}  // namespace

GameStatisticStorage::GameStatisticStorage(
    std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs)
    : _playerPrefs(std::move(playerPrefs)) {}

void GameStatisticStorage::Load() {
  // Created even when nothing is stored, as a first launch also has to count as loaded.
  auto& counts = _dataStorage.emplace();
  if (const auto stored = services::LoadStored<StoredCounts>(*_playerPrefs, PrefsKey, _unread)) {
    counts = {{EStatisticType::GameStart, stored->GameStart},
              {EStatisticType::GameWin, stored->GameWin},
              {EStatisticType::GameLose, stored->GameLose},
              {EStatisticType::AdsWatch, stored->AdsWatch}};
  }
}

void GameStatisticStorage::Increment(EStatisticType statisticType) {
  RequireLoaded();
  ++(*_dataStorage)[statisticType];
  services::SaveStored(*_playerPrefs, PrefsKey, *_dataStorage, _unread);
}

int GameStatisticStorage::Get(EStatisticType statisticType) const {
  RequireLoaded();
  // A type without an entry reads as 0, and reading does not add one.
  const int* count = _dataStorage->Find(statisticType);
  return count ? *count : 0;
}

void GameStatisticStorage::RequireLoaded() const {
  if (!_dataStorage) {
    throw Error("Error. Data not loaded.");
  }
}

}  // namespace ringfall::liveops
