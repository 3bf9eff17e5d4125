/*
 * Turns calibre records from a JSON table into inventory items. The provider loads and looks up
 * the records, and the factory asks it for one and wraps it in a new Ammo.
 */
#include "game/inventory/ammo/ammo.h"

#include "kestrel/support/random.h"

namespace ringfall::game {

// The base is built before _ammoData, so the record is read before it is moved from. It must not
// be null.
Ammo::Ammo(AmmoDataPtr ammoData)
    : AbstractInventoryItem(std::make_shared<InventoryItemData>(
          ammoData->Name, ammoData->Icon, EInventoryItemType::Ammo, ammoData->Quantity)),
      _ammoData(std::move(ammoData)) {}

AmmoDataProvider::AmmoDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
    : _table(std::move(resourceProvider), "ammoKey") {}

void AmmoDataProvider::LoadData(std::string_view ammoJsonPath) {
  _table.Load(ammoJsonPath);
}

AmmoDataPtr AmmoDataProvider::GetAmmoData(const std::string& ammoKey) const {
  return _table.Get(ammoKey);
}

std::vector<AmmoDataPtr> AmmoDataProvider::GetAllAmmoData() const {
  return _table.All();
}

std::string AmmoDataProvider::GetRandomAmmoKey() const {
  // The list is a temporary that lives to the end of this statement, long enough for the name to
  // be copied out.
  return Random::Current().Pick(_table.All())->Name;
}

AmmoFactory::AmmoFactory(std::shared_ptr<IAmmoDataProvider> provider)
    : _provider(std::move(provider)) {}

std::shared_ptr<IAmmo> AmmoFactory::CreateAmmo(const std::string& key) const {
  return std::make_shared<Ammo>(_provider->GetAmmoData(key));
}

}  // namespace ringfall::game
