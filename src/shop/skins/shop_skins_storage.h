#pragma once

#include <string>

#include "kestrel/support/container.h"
#include "kestrel/support/ordered_map.h"
#include "services/plugins/store/stored_remainder.h"

namespace ringfall::services {
class IPlayerPrefsSecure;
}

namespace ringfall::shop {

// The skins that the player has bought or unlocked, and the videos watched towards the others.
// No change is stored until Save.
class IShopSkinsStorage {
 public:
  virtual ~IShopSkinsStorage() = default;

  virtual void AddSkin(const std::string& skinName) = 0;
  // Takes back a skin whose sale could not be saved.
  virtual void RemoveSkin(const std::string& skinName) = 0;
  virtual void AddGetProgress(const std::string& skinName, int amount) = 0;
  virtual void RemoveGetProgress(const std::string& skinName) = 0;
  virtual int GetGetProgress(const std::string& skinName) const = 0;
  // False for a default skin, which is never bought.
  virtual bool SkinThereIs(const std::string& skinName) const = 0;
  virtual void Save() = 0;
  virtual void Load() = 0;
};

class ShopSkinsStorage final : public IShopSkinsStorage {
 public:
  static constexpr std::string_view StoragePrefsKey = "skin.storage";
  static constexpr std::string_view GetProgressStoragePrefsKey = "skin.getprogress";

  using Inject = Needs<services::IPlayerPrefsSecure>;
  explicit ShopSkinsStorage(std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs);

  void AddSkin(const std::string& skinName) override;
  void RemoveSkin(const std::string& skinName) override;
  void AddGetProgress(const std::string& skinName, int amount) override;
  void RemoveGetProgress(const std::string& skinName) override;
  int GetGetProgress(const std::string& skinName) const override;
  bool SkinThereIs(const std::string& skinName) const override;
  void Save() override;
  void Load() override;

 private:
  using Names = std::vector<std::string>;
  using Counts = OrderedMap<std::string, int>;

  std::shared_ptr<services::IPlayerPrefsSecure> _playerPrefs;
  Names _skinsStorage;
  Counts _getProgressStorage;
  // What each stored list held that this version cannot read, written back by Save.
  services::StoredRemainder _unreadSkins;
  services::StoredRemainder _unreadGetProgress;
};

}  // namespace ringfall::shop
