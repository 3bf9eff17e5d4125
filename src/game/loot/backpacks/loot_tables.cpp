/*
 * Builds the items that a new backpack starts with and checks contents text that came from a peer.
 * A draw begins with a random weapon, whose bullet name picks the ammunition, and adds what the
 * aid kit and armor draws give. The check parses each piece of the text and looks its name up in
 * the table for its type.
 */
#include "game/loot/backpacks/loot_tables.h"

#include "game/inventory/aid_kits/aid_kit.h"
#include "game/inventory/armor/armor.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "kestrel/support/random.h"
#include "kestrel/support/text.h"

namespace ringfall::game {
namespace {

constexpr char kStartAidKitKey[] = "MEDIUM_AID_KIT";

template <class Records>
bool HasName(const Records& records, const std::string& name) {
  return std::ranges::any_of(records, [&](const auto& record) { return record->Name == name; });
}

}  // namespace

ItemDataPtr MakeWeaponItem(const WeaponData& weapon) {
  return std::make_shared<InventoryItemData>(weapon.WeaponName, weapon.WeaponIcon,
                                             EInventoryItemType::Weapon, 1);
}

ItemDataPtr MakeAmmoItem(const AmmoData& ammo, int rounds) {
  return std::make_shared<InventoryItemData>(ammo.Name, ammo.Icon, EInventoryItemType::Ammo,
                                             rounds);
}

LootTables::LootTables(std::shared_ptr<IWeaponDataProvider> weapons,
                       std::shared_ptr<IAmmoDataProvider> ammo,
                       std::shared_ptr<IAidKitsDataProvider> aidKits,
                       std::shared_ptr<IArmorDataProvider> armor)
    : _weapons(std::move(weapons)),
      _ammo(std::move(ammo)),
      _aidKits(std::move(aidKits)),
      _armor(std::move(armor)) {}

ItemList LootTables::DrawStartContents() const {
  const WeaponDataPtr weapon = _weapons->GetWeaponData(_weapons->GetRandomWeaponKey());
  const AmmoDataPtr ammo = _ammo->GetAmmoData(weapon->BulletName);
  ItemList items{MakeWeaponItem(*weapon), MakeAmmoItem(*ammo, ammo->Quantity), DrawAidKit(),
                 DrawArmor()};
  // The aid kit and armor draws give null when chance is against them, and callers must get real
  // items only.
  std::erase(items, nullptr);
  return items;
}

bool LootTables::Accepts(std::string_view contents) const {
  return std::ranges::all_of(Split(contents, kContentsSeparator), [this](const std::string& text) {
    const auto item = InventoryItemData::TryParse(text);
    // The null test must come first, as unreadable text gives no item to ask. A quantity of 0
    // passes and a negative one fails.
    return item && item->Quantity() >= 0 && IsKnown(item->ItemType(), item->Name());
  });
}

ItemDataPtr LootTables::DrawAidKit() const {
  const AidKitDataPtr kit = _aidKits->GetAidKitData(kStartAidKitKey);
  // The kit drops when the draw is below its chance: with a chance of 0.3, a draw of 0.25 gives it
  // and 0.3 does not.
  if (Random::Current().Value() >= kit->ChanceToDrop) {
    return nullptr;
  }
  return std::make_shared<InventoryItemData>(kit->Name, kit->Icon, EInventoryItemType::AidKit,
                                             kit->Quantity);
}

ItemDataPtr LootTables::DrawArmor() const {
  auto armors = _armor->GetAllArmorsData();
  // The likeliest armor is tried first, and equal chances keep their table order. Each armor has a
  // draw of its own and the first success ends the search, so at chances 0.5 and 0.2 the second is
  // tried only when the first has failed.
  std::ranges::stable_sort(armors, std::greater(), &ArmorData::ChanceToDrop);
  for (const ArmorDataPtr& armor : armors) {
    if (Random::Current().Value() < armor->ChanceToDrop) {
      return std::make_shared<InventoryItemData>(armor->Name, armor->Icon,
                                                 EInventoryItemType::Armor, armor->RestoredArmor);
    }
  }
  return nullptr;
}

bool LootTables::IsKnown(EInventoryItemType type, const std::string& name) const {
  switch (type) {
    case EInventoryItemType::Weapon:
      return _weapons->FindWeaponData(name) != nullptr;
    case EInventoryItemType::Ammo:
      return HasName(_ammo->GetAllAmmoData(), name);
    case EInventoryItemType::AidKit:
      return HasName(_aidKits->GetAllAidKitsData(), name);
    case EInventoryItemType::Armor:
      return HasName(_armor->GetAllArmorsData(), name);
  }
  // A type value outside the four cases is refused.
  return false;
}

}  // namespace ringfall::game
