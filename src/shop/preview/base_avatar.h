/*
 * Keeps the shop's skins by name and puts the selected one on the local player's character. Adding
 * skins and setting the player may come in either order, but a selection needs both.
 */
#pragma once

#include "shop/preview/skin_avatar.h"
#include "shop/skins/skins_data_provider.h"

namespace ringfall::game {
class IPlayer;
}

namespace ringfall::shop {

// The hub's preview, which is the player's own character.
class IBaseAvatarController : public ISkinAvatarController {
 public:
  // Before the first SelectModel.
  virtual void Initialize(Handle<game::IPlayer> localPlayer) = 0;
};

class BaseAvatarController final : public IBaseAvatarController {
 public:
  using Inject = Needs<ISkinsDataProvider>;
  explicit BaseAvatarController(std::shared_ptr<ISkinsDataProvider> skinsDataProvider)
      : _skinsDataProvider(std::move(skinsDataProvider)) {}

  void Initialize(Handle<game::IPlayer> localPlayer) override {
    _localPlayer = std::move(localPlayer);
  }
  // A second skin of the same name replaces the first.
  void AddPlayerModel(std::shared_ptr<ShopSkinData> skinData) override {
    _allShopSkinsData[skinData->Name] = skinData;
  }
  void SelectModel(const std::string& skinName) override;

 private:
  std::shared_ptr<ISkinsDataProvider> _skinsDataProvider;
  // SelectModel uses this only to tell whether a name was added; the look itself comes from
  // _skinsDataProvider.
  std::map<std::string, std::shared_ptr<ShopSkinData>> _allShopSkinsData;
  Handle<game::IPlayer> _localPlayer;
};

}  // namespace ringfall::shop
