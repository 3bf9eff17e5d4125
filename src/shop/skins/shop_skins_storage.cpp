/*
 * Keeps the owned skins as a list of names and the watched videos as a count for each name, both
 * in memory. Load and Save move the two under separate keys of the player's preferences. Load
 * should come before the first Save, since the unreadable remainders that Save writes back are
 * collected there.
 */
#include "shop/skins/shop_skins_storage.h"

#include "services/plugins/store/stored_json.h"

namespace ringfall::shop {

using services::LoadStored;
using services::SaveStored;

ShopSkinsStorage::ShopSkinsStorage(std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs)
    : _playerPrefs(std::move(playerPrefs)) {}

void ShopSkinsStorage::AddSkin(const std::string& skinName) {
  // Keeps each name in the list once, so adding an owned skin again changes nothing.
  if (!SkinThereIs(skinName)) {
    _skinsStorage.push_back(skinName);
  }
}

void ShopSkinsStorage::RemoveSkin(const std::string& skinName) {
  std::erase(_skinsStorage, skinName);
}

void ShopSkinsStorage::AddGetProgress(const std::string& skinName, int amount) {
  _getProgressStorage[skinName] += amount;
}

void ShopSkinsStorage::RemoveGetProgress(const std::string& skinName) {
  _getProgressStorage.Remove(skinName);
}

int ShopSkinsStorage::GetGetProgress(const std::string& skinName) const {
  // Find adds no entry, so asking about a skin nobody has watched videos for leaves nothing extra
  // to be saved.
  const int* count = _getProgressStorage.Find(skinName);
  return count ? *count : 0;
}

bool ShopSkinsStorage::SkinThereIs(const std::string& skinName) const {
  return std::ranges::find(_skinsStorage, skinName) != _skinsStorage.end();
}

void ShopSkinsStorage::Save() {
  SaveStored(*_playerPrefs, StoragePrefsKey, _skinsStorage, _unreadSkins);
  SaveStored(*_playerPrefs, GetProgressStoragePrefsKey, _getProgressStorage, _unreadGetProgress);
}

void ShopSkinsStorage::Load() {
  // When there is no stored value to use, the list in memory stays as it is, independently of the
  // counts below.
  _skinsStorage =
      LoadStored<Names>(*_playerPrefs, StoragePrefsKey, _unreadSkins).value_or(_skinsStorage);
  _getProgressStorage =
      LoadStored<Counts>(*_playerPrefs, GetProgressStoragePrefsKey, _unreadGetProgress)
          .value_or(_getProgressStorage);
}

}  // namespace ringfall::shop
