/*
 * Checks how items are written as text, how inventory groups place them in slots, and whether the
 * data tables behind them agree. An item's text is its name, a type number and a quantity joined
 * by "&", and InventoryItemData parses it before a factory builds the object. The slot tests fill
 * a player's groups and read back indexes, order and names. The error texts are compared too, so
 * rewording one in the game breaks a test here.
 */
#include "game/inventory/aid_kits/aid_kit.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/armor/armor.h"
#include "game/inventory/groups/list_group.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "kestrel/audio/audio_clip.h"
#include "kestrel/io/files.h"
#include "kestrel/io/resources.h"
#include "testing/armory_test.h"

namespace ringfall::game {
namespace {

using InventoryTest = ArmoryTest;

TEST_F(InventoryTest, ItemTextsRoundTripAndBadOnesAreRefused) {
  // Spaces, a plus sign and a surplus fourth field are accepted on input, yet Serialize writes
  // just the three plain fields.
  InventoryItemData item("9mm& +1 &30&extra");
  EXPECT_EQ(item.Serialize(), "9mm&1&30");
  EXPECT_TRUE(item.Icon());
  EXPECT_FALSE(InventoryItemData("../Weapon/AK47&1&1").Icon());
  EXPECT_THROWS_TEXT(InventoryItemData(""), "Erorr. Invalid json: ");
  for (const char* text : {"", "9mm", "9mm&1", "9mm&x&1", "9mm&1&99999999999"}) {
    EXPECT_FALSE(InventoryItemData::TryParse(text)) << text;
  }
  // Starting from 30, the quantity has to stop at INT_MAX instead of wrapping round to a negative
  // number.
  item.ChangeQuantity(INT_MAX);
  EXPECT_EQ(item.Quantity(), INT_MAX);
  // The smallest int still parses, so it is the factory's ammo that has to turn a negative
  // quantity into 0.
  const InventoryItemData negative("9mm&1&-2147483648");
  EXPECT_EQ(Get<IInventoryItemFactory>()->CreateAmmo(nullptr, negative)->Quantity(), 0);
}

using ItemText = EngineTest;

// A peer's item is refused for what it says, never for the game's own icon, which halts the game.
TEST_F(ItemText, WithADamagedIconOfOursIsTheDamagedFile) {
  const TempFolder folder;
  WriteFile(folder.Path() / "ItemsIcons/AidKit/BIG_AID_KIT.png", "");
  Resources::AddFolder(folder.Path());
  EXPECT_THROW(InventoryItemData::TryParse("BIG_AID_KIT&2&1"), DamagedFile);
}

TEST_F(InventoryTest, WeaponsFillTheEquipSlotsAndThenTheirOwnReserve) {
  const auto player = AddPlayer(1);
  const auto slots = player->Inventory()->Weapons();
  std::vector<int> indexes;
  for (const char* key : {"AK47", "M24", "Uzi", "M249", "MP5", "M1911", "Magnum", "M1911"}) {
    indexes.push_back(slots->GetIndexByItem(Give(player, key)));
  }
  // Slots 0 to 3 take the long weapons and 4 and 5 the pistols. MP5 and the second M1911 find no
  // slot left, which GetIndexByItem reports as -1.
  EXPECT_EQ(indexes, (std::vector{0, 1, 2, 3, -1, 4, 5, -1}));
  EXPECT_FALSE(slots->Transpose(4, 0)) << "the rifle has nowhere to go";
  EXPECT_THROWS_TEXT(slots->GetEquipByIndex(2), "The index exceeds the tolerance.");

  slots->Remove(slots->GetItem(1));
  // Slot 1 has just been freed, so the refusal comes from an AK47 being held already, not from
  // lack of room.
  EXPECT_FALSE(slots->CheckAvailablePush(EWeaponType::Rifle, "AK47"));
  EXPECT_FALSE(slots->Transpose(2, 5));
  std::pair<int, int> moved;
  slots->OnChangeOrder.Add(this, [&](int a, int b) { moved = {a, b}; });
  // The same move failed above while slots 0 to 3 were full. Now the displaced AK47 can go to the
  // empty slot 1.
  EXPECT_TRUE(slots->Transpose(4, 0));
  EXPECT_EQ(moved, std::pair(1, 0));
  EXPECT_EQ(slots->GetItem(0)->Name() + slots->GetItem(1)->Name(), "M1911AK47");
  EXPECT_FALSE(slots->GetItem(4));
}

TEST_F(InventoryTest, SortingPutsTheGreatestFirstAndClosesGaps) {
  const auto player = AddPlayer(1);
  const auto slots = player->Inventory()->Ammos();
  const auto low = GiveAmmo(player, "40mm", 1), gap = GiveAmmo(player, "12mm", 1);
  const auto high = GiveAmmo(player, "5.56mm", 1), middle = GiveAmmo(player, "9mm", 1);
  slots->Remove(gap);
  // The comparer returns a signed difference, not a bool, and a larger SortOrder ends up nearer
  // the front.
  slots->Sort([](auto& x, auto& y) { return x.AmmoData()->SortOrder - y.AmmoData()->SortOrder; });
  EXPECT_EQ(slots->GetContainsItems(), (std::vector{high, middle, low}));
  EXPECT_FALSE(slots->GetItem(3));
}

TEST_F(InventoryTest, AListGroupClosesItsGaps) {
  InventoryGroup<IAmmo> list(3);
  for (const char* calibre : {"9mm", "12mm"}) {
    list.PushItem(Get<IAmmoFactory>()->CreateAmmo(calibre));
  }
  list.PopItem(list.GetFirstItem("9mm"));
  EXPECT_EQ(list.GetInventoryItemByIndex(0)->Name(), "12mm");
  // Index 2 is empty but within the capacity of 3, so it gives null; index 3 lies outside and
  // throws.
  EXPECT_FALSE(list.GetInventoryItemByIndex(2));
  EXPECT_THROWS_TEXT(list.GetInventoryItemByIndex(3), "The index exceeds the maximum");
}

TEST_F(InventoryTest, TheTablesAgreeWithEachOtherAndWithTheAssets) {
  const auto weapons = Get<IWeaponDataProvider>();
  for (const auto& weapon : weapons->GetAllWeaponDatas()) {
    SCOPED_TRACE(weapon->WeaponName);
    // Two entries sharing a name or an Id would fail here, because a lookup can return only one of
    // them.
    EXPECT_EQ(weapons->GetWeaponData(weapon->WeaponName), weapon);
    EXPECT_EQ(weapons->GetWeaponDataById(weapon->Id), weapon);
    EXPECT_TRUE(weapon->Id >= 0 && weapon->Id <= 62 && weapon->WeaponIcon);
    EXPECT_TRUE(Get<IAmmoDataProvider>()->GetAmmoData(weapon->BulletName)->Icon);
    for (const auto& sound : {weapon->SoundShot, weapon->SoundReload, weapon->SoundBulletImpact}) {
      EXPECT_TRUE(Resources::Load<AudioClip>("Sounds/Game/" + sound)) << sound;
    }
  }
  for (const auto& armor : Get<IArmorDataProvider>()->GetAllArmorsData()) {
    EXPECT_TRUE(Get<IArmorDataProvider>()->GetArmorData(armor->Name)->Icon);
  }
  for (const auto& kit : Get<IAidKitsDataProvider>()->GetAllAidKitsData()) {
    EXPECT_TRUE(Get<IAidKitsDataProvider>()->GetAidKitData(kit->Name)->Icon);
  }
}

TEST_F(InventoryTest, ATableSaysWhatIsMissing) {
  WeaponDataProvider weapons(Get<core::IKestrelResourceProvider>());
  EXPECT_THROWS_TEXT(weapons.GetWeaponData("AK47"), "Error. Data not loaded.");
  Resources::AddText("Fists", R"({"Fistattack": {"WeaponType": "Default", "Enable": true}})");
  weapons.LoadData("Fists");
  EXPECT_THROWS_TEXT(weapons.LoadData("Nowhere"), "Error. Json: Nowhere - not found in resources.");
  // The message names the missing key, not unloaded data, so the failed load of "Nowhere" has kept
  // the table read from "Fists".
  EXPECT_THROWS_TEXT(weapons.GetWeaponData("AK47"), "Error. Not found data for weaponKey: AK47");
  // The only entry is enabled but has the type Default, which the random choice leaves out.
  EXPECT_THROWS_TEXT(weapons.GetRandomWeaponKey(), "Error. No weapon");
}

}  // namespace
}  // namespace ringfall::game
