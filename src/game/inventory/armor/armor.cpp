/*
 * Turns armor records from a JSON table into inventory items, by way of a provider that looks them
 * up and a factory that wraps them.
 */
#include "game/inventory/armor/armor.h"

namespace ringfall::game {

// RestoredArmor becomes the starting quantity of this item's own data, so wear does not touch the
// shared record. The record is read for the base first and moved into _armorData afterwards.
Armor::Armor(ArmorDataPtr armorData)
    : AbstractInventoryItem(std::make_shared<InventoryItemData>(
          armorData->Name, armorData->Icon, EInventoryItemType::Armor, armorData->RestoredArmor)),
      _armorData(std::move(armorData)) {}

ArmorDataProvider::ArmorDataProvider(
    std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
    : _table(std::move(resourceProvider), "armorKey") {}

void ArmorDataProvider::LoadData(std::string_view armorJsonPath) {
  _table.Load(armorJsonPath);
}

ArmorDataPtr ArmorDataProvider::GetArmorData(const std::string& armorKey) const {
  return _table.Get(armorKey);
}

std::vector<ArmorDataPtr> ArmorDataProvider::GetAllArmorsData() const {
  return _table.All();
}

ArmorFactory::ArmorFactory(std::shared_ptr<IArmorDataProvider> provider)
    : _provider(std::move(provider)) {}

std::shared_ptr<IArmor> ArmorFactory::CreateArmor(const std::string& key) const {
  // An unknown key throws in the lookup, before an item exists.
  return std::make_shared<Armor>(_provider->GetArmorData(key));
}

}  // namespace ringfall::game
