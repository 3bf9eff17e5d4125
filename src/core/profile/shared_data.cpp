/*
 * Loads the player's profile from a JSON text in the secure store and writes it back. Load gives
 * either the stored fields or a default profile, and hands it the store that Save needs. Parts of
 * the text that could not be read stay with the profile in _unread, so that Save can write them
 * back.
 */
#include "core/profile/shared_data.h"

#include "kestrel/support/random.h"
#include "services/plugins/store/stored_json.h"

namespace ringfall::core {
namespace {

constexpr float kDefaultVolume = 0.5f;

struct StoredProfile : SharedDataFields {
  KESTREL_JSON(PreferredRegion, GameUiLayoutMode, MaxLeague, MusicVolume, SoundVolume, GamesCount,
               PlayerDangerInternal, PlayerDangerPublic, QualitySettings, PlayerNickname, SkinName,
               SystemLanguage, Kills, Deaths, CountShowCustomVideo, ViewFilterPreset);
};

std::string ToStoredText(const SharedDataFields& fields, services::StoredRemainder& unread,
                         services::IPlayerPrefsSecure& store) {
  Json json = unread.WriteBack(JsonMapper::Current().Write(StoredProfile{fields}), store,
                               SharedData::PlayerPrefsKey);
  // An empty text in these two members is replaced by a default Json value before the text is
  // dumped.
  for (const char* key : {"QualitySettings", "SystemLanguage"}) {
    if (json[key].IsString() && json[key].AsString().empty()) {
      json.Set(key, Json());
    }
  }
  return json.Dump();
}

}  // namespace

// Nothing is stored here; the new profile reaches the store with its first Save.
std::shared_ptr<SharedData> SharedData::GetDefault(
    std::shared_ptr<services::IPlayerPrefsSecure> store) {
  auto data = std::make_shared<SharedData>();
  data->PreferredRegion = services::CloudRegionCode::none;
  data->MusicVolume = data->SoundVolume = kDefaultVolume;
  data->PlayerDangerInternal = data->PlayerDangerPublic = SharedDataLoader::DangerMinValue;
  data->PlayerNickname = fmt::format("Player{}", Random::Current().Range(1000, 9999));
  data->SkinName = "TrainingSoldier";
  data->SetPlayerPrefs(std::move(store));
  return data;
}

void SharedData::SetPlayerPrefs(std::shared_ptr<services::IPlayerPrefsSecure> store) {
  if (!store) {
    throw Error("Error. The profile needs a store.");
  }
  _playerPrefs = std::move(store);
}

void SharedData::Save() {
  Guarded([this] { OnChange(); });
  if (!_playerPrefs) {
    throw Error("Error. The profile has no store.");
  }
  _playerPrefs->SetString(PlayerPrefsKey, ToStoredText(*this, _unread, *_playerPrefs));
}

std::shared_ptr<SharedData> SharedDataLoader::Load() {
  auto data = std::make_shared<SharedData>();
  const auto stored =
      services::LoadStored<StoredProfile>(*_playerPrefs, SharedData::PlayerPrefsKey, data->_unread);
  if (!stored) {
    return SharedData::GetDefault(_playerPrefs);
  }
  // Assigns only the field part, so the listeners and the _unread just filled by LoadStored stay
  // as they are.
  static_cast<SharedDataFields&>(*data) = *stored;
  data->SetPlayerPrefs(_playerPrefs);
  // Lifts a lower stored rating to the minimum: 800 becomes 1000, while 1200 stays.
  data->PlayerDangerInternal = std::max(data->PlayerDangerInternal, DangerMinValue);
  data->PlayerDangerPublic = std::max(data->PlayerDangerPublic, DangerMinValue);
  return data;
}

}  // namespace ringfall::core
