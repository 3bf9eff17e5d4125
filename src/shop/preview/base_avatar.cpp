/*
 * Dresses the player's own character in a skin of the shop: first the avatar, then the hands that
 * hold the default weapon.
 */
#include "shop/preview/base_avatar.h"

#include "game/characters/avatar/avatars_container.h"
#include "game/characters/player/player.h"
#include "game/characters/skin/avatar_skin.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/weapons/weapon.h"

namespace ringfall::shop {

void BaseAvatarController::SelectModel(const std::string& skinName) {
  // Checked before anything is touched, so that an unknown name leaves the character dressed as it
  // was.
  if (!_allShopSkinsData.contains(skinName)) {
    throw Error("Error. There is no skin for name {}.", skinName);
  }
  const SkinData& skin = _skinsDataProvider->GetSkinData(skinName);
  _localPlayer->AvatarsContainer()->AvatarSkinController()->SetSkin(skin);
  // Any other weapon gets its hands when it is next taken up.
  if (const auto fists = _localPlayer->WeaponsContainer()->DefaultWeapon()) {
    fists->SetHandsMaterial(skin.HandsMaterial);
  }
}

}  // namespace ringfall::shop
