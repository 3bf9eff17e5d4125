/*
 * Carries out the swap between the player's hands and a stand. The seeker supplies the model, and
 * its name is looked up in the weapon data loaded by Initialize; the entry found names the weapon
 * and the ammunition to create. Both are made and the model is taken off its stand first; then the
 * held weapon goes to that same place and the new pair enters the inventory. Until Initialize has
 * run the list is empty, and collecting does nothing.
 */
#include "game/loot/hub_weapons/weapon_collector.h"

#include "game/characters/player/player.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/inventory.h"
#include "game/inventory/weapons/weapon.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/loot/hub_weapons/weapon_objects_manager.h"
#include "game/loot/hub_weapons/weapon_seeker.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

namespace {
constexpr int kEndlessRounds = 999999;
}

WeaponCollectorBase::WeaponCollectorBase(
    std::shared_ptr<IWeaponSeeker> weaponSeeker, std::shared_ptr<IWeaponFactory> weaponFactory,
    std::shared_ptr<IWeaponDataProvider> weaponDataProvider,
    std::shared_ptr<IAmmoFactory> ammoFactory,
    std::shared_ptr<IWeaponObjectsManager> weaponObjectsManager)
    : _weaponSeeker(std::move(weaponSeeker)),
      _weaponFactory(std::move(weaponFactory)),
      _weaponDataProvider(std::move(weaponDataProvider)),
      _ammoFactory(std::move(ammoFactory)),
      _weaponObjectsManager(std::move(weaponObjectsManager)) {}

void WeaponCollectorBase::Initialize(Handle<IPlayer> localPlayer) {
  _localPlayer = std::move(localPlayer);
  _weaponInfos = _weaponDataProvider->GetAllWeaponDatas();
}

void WeaponCollectorBase::TryToCollectWeapon() {
  const auto model = _weaponSeeker->CurrentWeaponObject();
  // No model in sight and a model with an unknown name both come out as end(), so one check covers
  // the two.
  const auto info = model ? std::ranges::find(_weaponInfos, model->Name(), &WeaponData::WeaponName)
                          : _weaponInfos.end();
  if (info == _weaponInfos.end()) {
    return;
  }
  // Read before the despawn, which hands the model back to the pool.
  const Vec3 position = model->Position();
  const Quat rotation = model->Rotation();
  // What can fail comes before the player gives anything up.
  const auto ammo = _ammoFactory->CreateAmmo((*info)->BulletName);
  const auto weapon = _weaponFactory->CreateWeapon((*info)->WeaponName, _localPlayer);
  try {
    _weaponObjectsManager->DespawnObject(*model);
  } catch (...) {
    // No inventory holds the new weapon yet, so it has to be disposed of here.
    weapon->Dispose();
    throw;
  }

  PutDownHeldWeapon(position, rotation);
  ammo->Data()->SetQuantity(kEndlessRounds);
  const auto inventory = _localPlayer->Inventory();
  inventory->Weapons()->Push(weapon);
  inventory->Ammos()->Push(ammo);
}

void WeaponCollectorBase::PutDownHeldWeapon(const Vec3& position, const Quat& rotation) {
  const auto inventory = _localPlayer->Inventory();
  const auto held = inventory->Weapons()->GetContainsItems();
  // With no weapon held, the stand stays bare and the ammunition is left alone.
  if (held.empty()) {
    return;
  }
  _weaponObjectsManager->SpawnObject(held.front()->Name(), position, rotation);
  inventory->Weapons()->RemoveAll();
  inventory->Ammos()->RemoveAll();
}

}  // namespace ringfall::game
