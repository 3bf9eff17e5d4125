#pragma once

#include "kestrel/support/math.h"
#include "shop/preview/skin_avatar.h"
#include "shop/showcase/skin_model_data.h"

namespace ringfall::core {
class IPoolWrapper;
}

namespace ringfall::shop {

class ISkinAvatarInputController;

// The lobby's preview: one model for each skin, of which only the worn one is shown.
class ILobbyAvatarController : public ISkinAvatarController {
 public:
  // Before the first AddPlayerModel.
  virtual void Initialize(Handle<SceneObject> skinParent) = 0;
};

// The scene's pools must hold a figure named after each skin, and the showcase weapons.
class LobbyAvatarController final : public ILobbyAvatarController {
 public:
  // Where a model stands in its parent.
  static constexpr Vec3 kModelPlace{1, 1, 1};

  using Inject = Needs<core::IPoolWrapper, ISkinAvatarInputController>;
  LobbyAvatarController(std::shared_ptr<core::IPoolWrapper> poolWrapper,
                        std::shared_ptr<ISkinAvatarInputController> playerSkinRotator)
      : _poolWrapper(std::move(poolWrapper)), _playerSkinRotator(std::move(playerSkinRotator)) {}

  void Initialize(Handle<SceneObject> skinParent) override {
    _skinModelParent = std::move(skinParent);
  }
  void AddPlayerModel(std::shared_ptr<ShopSkinData> skinData) override;
  // Draws a new weapon every time, also for the skin that is shown already.
  void SelectModel(const std::string& skinName) override;

 private:
  void AttachSkinModel(SceneObject& model) const;
  void GiveRandomWeapon(SkinModelData& model) const;

  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  std::shared_ptr<ISkinAvatarInputController> _playerSkinRotator;
  std::map<std::string, SkinModelData> _skinModelData;
  Handle<SceneObject> _skinModelParent;
};

}  // namespace ringfall::shop
