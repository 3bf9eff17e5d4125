/*
 * Makes a weapon and its ammunition, stores both in the bot's inventory, then puts the weapon in
 * hand and tells the animation. The bot needs its animation controller before this is called.
 */
#include "game/bots/creation/bot_arming.h"

#include "game/bots/bot.h"
#include "game/characters/animation/avatar_animation.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/inventory.h"
#include "game/inventory/items/item_factory.h"
#include "game/inventory/weapons/weapon.h"

namespace ringfall::game {

void ArmBot(IBot& bot, IInventoryItemFactory& items, const std::string& weaponKey,
            int extraRounds) {
  const auto weapon = items.CreateWeapon(bot, weaponKey);
  // The weapon comes first, because its data names the bullet of the pack.
  const auto ammo = items.CreateAmmo(bot, weapon->WeaponData()->BulletName);
  ammo->Data()->ChangeQuantity(extraRounds);
  bot.Inventory()->Ammos()->Push(ammo);
  bot.Inventory()->Weapons()->Push(weapon);
  bot.WeaponsContainer()->SetCurrentWeapon(weapon);
  // Comes last, when the new weapon is already the current one.
  bot.AvatarAnimationController()->OnWeaponChange();
}

}  // namespace ringfall::game
