/*
 * Registers the weapon and item services in a container and loads the tables behind them.
 * BindWeapons is the base, and BindMatchItems or BindHubWeapons adds to it for one kind of scene.
 * Where a function loads tables, it makes all its registrations first and then resolves the data
 * providers to fill them. Factories and builders are only registered here, so nothing in this code
 * makes a weapon or an item.
 */
#include "infrastructures/weapon_bindings.h"

#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container_builder.h"
#include "game/inventory/aid_kits/aid_kit.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/armor/armor.h"
#include "game/inventory/armor/armor_controller.h"
#include "game/inventory/bullets/bullet_factory.h"
#include "game/inventory/grenades/grenade.h"
#include "game/inventory/inventory.h"
#include "game/inventory/items/item_factory.h"
#include "game/inventory/selector/default_selector.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/inventory/weapons/weapon_factory.h"
#include "game/loot/hub_weapons/weapon_collector.h"
#include "game/loot/hub_weapons/weapon_objects_manager.h"
#include "game/loot/hub_weapons/weapon_seeker.h"
#include "game/modes/builders/weapon_selector_builder.h"
#include "game/modes/parents/vessel_parent_storage.h"
#include "lobby/weapon_points/weapon_spawn_points.h"

namespace ringfall::core {

using namespace game;

// Brings in weapons and ammunition with their tables, so both are loaded by the time this returns.
// A root that calls BindPlayServices has run this already.
void BindWeapons(Container& container) {
  container.Bind<IVesselParentStorage, VesselParentStorage>();
  container.Bind<IWeaponDataProvider, WeaponDataProvider>();
  container.Bind<IAmmoDataProvider, AmmoDataProvider>();
  container.Bind<IAmmoFactory, AmmoFactory>();
  container.Bind<IBulletFactory, BulletFactory>();
  container.Bind<IWeaponFactory, WeaponFactory>();
  container.Bind<IInventoryFactory, InventoryFactory>();
  container.Bind<IWeaponsContainerBuilder, WeaponsContainerBuilder>();
  container.Bind<IWeaponDefaultSelector, WeaponDefaultSelector>();
  container.Bind<IWeaponSelectorBuilder, WeaponSelectorBuilder>();

  // Loading resolves the provider at once, so what it depends on, such as the resource provider,
  // must be in the container before BindWeapons is called. The filled provider is the one that
  // later users are meant to resolve.
  container.Resolve<IWeaponDataProvider>()->LoadData("Jsons/Weapons");
  container.Resolve<IAmmoDataProvider>()->LoadData("Jsons/Ammo");
}

// The same pattern as BindWeapons: registrations first, then one table for each of the three data
// providers. A new kind of item with its own table needs both a binding and a LoadData call, or
// its provider stays empty.
void BindMatchItems(Container& container) {
  container.Bind<IAidKitsDataProvider, AidKitsDataProvider>();
  container.Bind<IAidKitsFactory, AidKitsFactory>();
  container.Bind<IArmorDataProvider, ArmorDataProvider>();
  container.Bind<IArmorFactory, ArmorFactory>();
  container.Bind<IArmorController, ArmorController>();
  container.Bind<IGrenadeDataProvider, GrenadeDataProvider>();
  container.Bind<IGrenadeFactory, GrenadeFactory>();
  container.Bind<IInventoryItemFactory, InventoryItemFactory>();

  container.Resolve<IAidKitsDataProvider>()->LoadData("Jsons/AidKits");
  container.Resolve<IArmorDataProvider>()->LoadData("Jsons/Armor");
  container.Resolve<IGrenadeDataProvider>()->LoadData("Jsons/Grenade");
}

// Loads no table of its own; the weapon data comes from the provider that BindWeapons fills.
void BindHubWeapons(Container& container) {
  container.Bind<lobby::ISpawnPointProviderWeaponObjects,
                 lobby::SpawnPointProviderWeaponObjectsController>();
  container.Bind<IWeaponSeeker, WeaponSeeker>();
  container.Bind<IWeaponObjectsManager, WeaponObjectsManager>();
  container.Bind<IWeaponCollectorBase, WeaponCollectorBase>();
}

}  // namespace ringfall::core
