/*
 * Carries a player's weapons from the client that owns them to the copies on other clients. The
 * local side writes two properties, the list of carried weapons and the name of the one in hand;
 * the remote side listens to both and rebuilds its inventory and current weapon from them. Bots
 * use no properties here and only have their weapons placed again at each change. Handlers hold
 * the owner by Handle, so a subscription does not keep it alive.
 */
#include "game/characters/weapons/weapons_container_builder.h"

#include "core/profile/shared_data.h"
#include "game/characters/animation/avatar_animation.h"
#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/inventory.h"
#include "game/inventory/weapons/weapon.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "kestrel/support/log.h"
#include "services/network/objects/network_container.h"
#include "services/network/properties/network_properties.h"
#include "shop/skins/skins_data_provider.h"

namespace ringfall::game {

namespace {
// The hub's player has no properties.
void Publish(const IPlayer& owner, const std::string& property, const std::string& value) {
  if (const auto properties = owner.NetworkContainer()->NetworkPlayerProperties()) {
    properties->SetProperty(property, value);
  }
}

// Unlike Publish, this needs the properties to exist. It is called from the handlers that the
// properties themselves raise. A property that was never set reads as empty text.
std::string Published(const IPlayer& owner, const std::string& property) {
  return owner.NetworkContainer()->NetworkPlayerProperties()->GetProperty(property).Or(
      std::string());
}

// Sends the whole list at each change instead of the difference, so a reader needs only the latest
// value.
void PublishWeapons(const IPlayer& owner) {
  std::vector<std::string> texts;
  for (const auto& weapon : owner.Inventory()->Weapons()->GetContainsItems()) {
    texts.push_back(weapon->Data()->Serialize());
  }
  Publish(owner, WeaponsContainerBuilder::WeaponsPropName, Join(texts, ";"));
}

// Until a copy is shown, its weapons would hang in the air.
void HideWeaponsIfUnseen(const IPlayer& owner) {
  if (!owner.Model()->IsVisible()) {
    for (const auto& weapon : owner.Inventory()->Weapons()->GetContainsItems()) {
      weapon->SetVisible(false);
    }
  }
}

void HideFists(const IPlayer& owner) {
  // The fists are null until the container is given them.
  if (const auto fists = owner.WeaponsContainer()->DefaultWeapon()) {
    fists->SetVisibleHands(false);
  }
}
}  // namespace

WeaponsContainerBuilder::WeaponsContainerBuilder(
    std::shared_ptr<IWeaponFactory> weaponFactory, std::shared_ptr<core::SharedData> sharedData,
    std::shared_ptr<shop::ISkinsDataProvider> skins,
    std::shared_ptr<IWeaponDataProvider> weaponDataProvider)
    : _weaponFactory(std::move(weaponFactory)),
      _sharedData(std::move(sharedData)),
      _skins(std::move(skins)),
      _weaponDataProvider(std::move(weaponDataProvider)) {}

// Only later changes are published: weapons added before this call go out with the next addition
// or removal.
void WeaponsContainerBuilder::BuildLocalPlayerWeapons(Handle<IPlayer> owner) {
  owner->WeaponsContainer()->OnChangeCurrentWeapon.Add(
      this, [this, owner](const std::string& name) {
        Publish(*owner, CurrentWeaponPropName, name);
        DressHands(*owner);
      });
  const auto weapons = owner->Inventory()->Weapons();
  weapons->OnAddItem.Add(this, [owner] { PublishWeapons(*owner); });
  weapons->OnRemoveItem.Add(this, [owner] { PublishWeapons(*owner); });
}

void WeaponsContainerBuilder::BuildRemotePlayerWeapons(Handle<IPlayer> owner) {
  // The properties may outlast the copy, so the copy owns these two subscriptions.
  const Delegate<> followWeapons{owner,
                                 [self = Handle(this), owner] { self->FollowWeapons(*owner); }};
  const Delegate<> followCurrent{
      owner, [self = Handle(this), owner] { self->FollowCurrentWeapon(*owner); }};
  const auto properties = owner->NetworkContainer()->NetworkPlayerProperties();
  properties->SubscribeChangeProperty(WeaponsPropName, followWeapons);
  properties->SubscribeChangeProperty(CurrentWeaponPropName, followCurrent);
  owner->OnSpawn.Add(this, [this, owner] { Place(*owner); });
  // Captures copies of the properties' Handle and of both delegates, because unsubscribing needs
  // the delegates that were subscribed. The properties may be gone by then, hence the test.
  owner->OnDispose.Add(this, [=] {
    if (properties) {
      properties->UnSubscribeChangeProperty(WeaponsPropName, followWeapons);
      properties->UnSubscribeChangeProperty(CurrentWeaponPropName, followCurrent);
    }
  });
}

void WeaponsContainerBuilder::BuildBotWeapons(Handle<ICharacter> owner) {
  owner->WeaponsContainer()->OnChangeCurrentWeapon.Add(this, [this, owner] { Place(*owner); });
}

// Uses the skin name from this client's shared data, so it suits the local player only. With no
// weapon in hand there is nothing to dress.
void WeaponsContainerBuilder::DressHands(const IPlayer& owner) {
  if (const auto weapon = owner.WeaponsContainer()->CurrentWeapon()) {
    weapon->SetHandsMaterial(_skins->GetSkinData(_sharedData->SkinName).HandsMaterial);
  }
}

// Brings the copy's inventory in line with the published list and leaves weapons found in both
// untouched. With A and B carried and A and C published, B is removed, C is created and A stays
// the same object.
void WeaponsContainerBuilder::FollowWeapons(IPlayer& owner) {
  const auto names = KnownWeaponsIn(Published(owner, WeaponsPropName));
  const auto group = owner.Inventory()->Weapons();
  // Removal goes first, so that CheckAvailablePush below judges the group without the weapons that
  // have left.
  for (const auto& weapon : group->GetContainsItems()) {
    if (std::ranges::find(names, weapon->Name()) == names.end()) {
      group->Remove(weapon);
    }
  }
  for (const auto& name : names) {
    // The data lookup relies on KnownWeaponsIn, which lets through only names that the table has.
    if (group->CheckAvailablePush(_weaponDataProvider->GetWeaponData(name)->WeaponType, name)) {
      group->Push(_weaponFactory->CreateWeapon(name, owner));
    }
  }
  Place(owner);
  // Hiding comes after the placing, so it has the last word on what is seen.
  HideFists(owner);
  HideWeaponsIfUnseen(owner);
}

void WeaponsContainerBuilder::FollowCurrentWeapon(const IPlayer& owner) {
  const std::string name = Published(owner, CurrentWeaponPropName);
  const auto container = owner.WeaponsContainer();
  const auto fists = container->DefaultWeapon();
  // The fists are compared first because they belong to the container and not to the inventory,
  // where the other names are looked up.
  container->SetCurrentWeapon(
      fists && fists->Name() == name ? fists : owner.Inventory()->Weapons()->GetWeaponByName(name));
  // The new weapon is already set here, so the placing and the animation both work from it.
  Place(owner);
  owner.AvatarAnimationController()->OnWeaponChange();
  HideFists(owner);
  HideWeaponsIfUnseen(owner);
}

// Reads the names from the published text and drops what this client cannot build. Text that does
// not parse is skipped silently, and a weapon missing from the table is skipped with a warning, so
// one bad entry does not cost the others. Of three entries, one unreadable and one unknown, a
// single name comes back. Order and duplicates are kept.
std::vector<std::string> WeaponsContainerBuilder::KnownWeaponsIn(
    const std::string& itemTexts) const {
  std::vector<std::string> names;
  if (itemTexts.empty()) {
    return names;
  }
  for (const auto& text : Split(itemTexts, ';')) {
    const auto item = InventoryItemData::TryParse(text);
    if (item && _weaponDataProvider->FindWeaponData(item->Name())) {
      names.push_back(item->Name());
    } else if (item) {
      Log::Warning("Warning. Skipped a weapon that is not in the table.");
    }
  }
  return names;
}

// Passes all carried weapons, not only the changed one, so each is placed anew at every call.
void WeaponsContainerBuilder::Place(const ICharacter& owner) const {
  _placer.UpdateWeaponsStates(owner.Inventory()->Weapons()->GetContainsItems());
}

}  // namespace ringfall::game
