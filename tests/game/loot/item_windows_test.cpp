/*
 * Plays through the take window and the inventory window of a running client, using taps, drags,
 * keys and the mouse. Items are given to the player or dropped as backpacks in text form, with "#"
 * between items. After the gestures, the tests compare what is carried, what the backpacks still
 * hold, the states of the rows and which window is open. The later tests cover the auto-loot,
 * which picks rows by itself, and an A/B test that adds a gift to the first backpack.
 */
#include "game/characters/model/character_model.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/weapons/weapon.h"
#include "game/loot/inventory_window/element_view.h"
#include "game/loot/take_window/item_view.h"
#include "game/modes/game_window_type.h"
#include "kestrel/input/input.h"
#include "kestrel/io/resources.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/support/random.h"
#include "liveops/ab_tests/ab_tests_data_provider.h"
#include "liveops/ab_tests/first_drop_item_good_weapon.h"
#include "testing/loot_test.h"

namespace ringfall {
namespace {

using namespace game;

constexpr char kTake[] = "TakeBackpackWindow/Frame/Buttons/Take";
// Four long weapons fill slots 0 to 3, so a fifth can only come in by an exchange.
constexpr char kFullHands[] = "AK47&0&1#MP5&0&1#M24&0&1#Uzi&0&1";

class ItemWindows : public testing::Test {
 protected:
  // One letter a row: Normal, Selected, Disabled, or Reserved by the auto-loot.
  std::string RowStates() {
    std::string letters;
    for (const SceneObject* row : _client.Rows()) {
      // The state's number is the index into the letters, so their order has to follow the order
      // of the enum.
      letters += "NSDR"[static_cast<int>(row->Require<TakeBackpackItemView>().CurrentState())];
    }
    return letters;
  }

  // Empty for an empty slot.
  std::string CountIn(std::string_view slot) {
    const auto& element = Scenes::Current().FindObject(slot)->Require<InventoryGroupElementView>();
    return element.IsEmpty() ? "" : element.CountText->GetText();
  }

  int Backpacks() { return _client.Get<IDropItemMediator>()->Count(); }
  EGameWindowType Window() { return _client.Get<IGameWindowFsm>()->CurrentState(); }

  drive::Party _party;
  LootClient _client{_party};
  // This refers into _client, which itself needs _party, so the three have to be declared in this
  // order.
  drive::Driver& _driver = _client.Driver;
};

TEST_F(ItemWindows, NoGestureLosesOrDuplicatesAnItem) {
  _client.StartLooting();
  _client.Drop(std::string(kFullHands) + "#LIGHT_ARMOR&3&20#9mm&1&31#MEDIUM_AID_KIT&2&1#AK47&0&1");
  _client.Drop("HEAVY_ARMOR&3&77#M249&0&1#BIG_AID_KIT&2&1#7.62mm&1&12#Magnum&0&1#9mm&1&31");
  _client.Drop("MEDIUM_ARMOR&3&65#M1911&0&1#SMALL_AID_KIT&2&1#SCARb&0&1");
  // This snapshot covers carried and dropped items together, so moving an item between the two
  // leaves it equal, while a loss or a copy changes it.
  const auto before = _client.Everything();
  const std::vector<std::string> slots{"Weapon0", "Weapon1", "Weapon2", "Weapon3", "Weapon4",
                                       "Weapon5", "Armor0",  "Armor1",  "AidKit0", "Ammo0"};
  // The fixed seed repeats the same gestures on each run, so a failure can be reproduced.
  Random random(7);
  std::set<std::string> inventories;
  for (int round = 0; round < 40; ++round) {
    // The button is checked before each take, because the window may have closed once nothing is
    // left to offer.
    for (int take = 0; take < 2 && _driver.IsPressable(kTake); ++take) {
      for (int taps = 0; taps < 3; ++taps) {
        _client.TapRow(random.Range(0, std::min<int>(3, _client.Rows().size())));
      }
      _driver.Tap(kTake);
      ASSERT_EQ(_client.Everything(), before) << "after the take of round " << round;
    }
    _driver.Tap("HUD/InventoryButton");
    for (int drags = 0; drags < 4; ++drags) {
      const std::string from = random.Pick(slots);
      // The first drag of each round throws something out, which keeps the backpacks supplied for
      // later takes.
      _client.DragTo(from, drags == 0 ? "ThrowOutArea" : random.Pick(slots));
      ASSERT_EQ(_client.Everything(), before) << "after dragging " << from << " in round " << round;
      inventories.insert(_client.Carried());
    }
    _driver.Tap("InventoryWindow/Frame/Header/Close");
    // Closing the inventory does not by itself bring back the take window that the next round
    // starts from.
    _client.Get<IInventoryOperations>()->OpenAndCollectDropItems();
  }
  // Without this the test would also pass if no gesture did anything. The 160 drags have to
  // produce more than 30 different inventories.
  EXPECT_GT(inventories.size(), 30u);
}

TEST_F(ItemWindows, RowsCanBeChosenOnlyWhileThereIsRoom) {
  _client.StartLooting();
  _client.Give("SMALL_AID_KIT&2&1");
  _client.Drop("BIG_AID_KIT&2&1#MEDIUM_AID_KIT&2&1#AK47&0&1#AK47&0&1#MP5&0&1");
  // One kit is held and there is room for one more, so choosing row 0 disables row 1, and tapping
  // a disabled row changes nothing. A second tap on row 0 frees the place again. In the last step,
  // choosing one AK47 disables the other, as duplicates are refused.
  const std::pair<int, const char*> taps[] = {
      {0, "SDNNN"}, {1, "SDNNN"}, {0, "NNNNN"}, {1, "DSNNN"}, {2, "DSSDN"}};
  for (const auto& [row, states] : taps) {
    _client.TapRow(row);
    EXPECT_EQ(RowStates(), states);
  }
  _driver.Tap(kTake);
  EXPECT_EQ(_client.Carried(), "AK47&0&1#SMALL_AID_KIT&2&1#MEDIUM_AID_KIT&2&1");
  EXPECT_EQ(RowStates(), "DDN");

  // Row 2 is now the MP5. Close collects rows that are still chosen, so it is taken without
  // pressing Take.
  _client.TapRow(2);
  _driver.Tap("TakeBackpackWindow/Frame/Buttons/Close");
  EXPECT_TRUE(_client.Me()->Inventory()->Weapons()->GetWeaponByName("MP5"));
  EXPECT_EQ(Window(), EGameWindowType::NothingWindow);
}

TEST_F(ItemWindows, AWeaponThatDoesNotFitReplacesTheOneInHand) {
  _client.StartLooting();
  _client.Give(kFullHands);
  const std::string inHand = _client.Me()->WeaponsContainer()->CurrentWeapon()->Name();
  const auto backpack = _client.Drop("M249&0&1");
  _client.TapRow(0);
  _driver.Tap(kTake);
  EXPECT_EQ(_client.Me()->WeaponsContainer()->CurrentWeapon()->Name(), "M249");
  EXPECT_EQ(backpack->Value(), inHand + "&0&1");
  // Although every long slot is full, the row stays choosable, because the weapon in hand can be
  // exchanged for it.
  EXPECT_EQ(RowStates(), "N");
}

TEST_F(ItemWindows, DraggingReordersAndThrowsOut) {
  _client.StartLooting();
  _client.Give("9mm&1&40#7.62mm&1&50#AK47&0&1#MP5&0&1#Magnum&0&1#LIGHT_ARMOR&3&20");
  _driver.Tap("HUD/InventoryButton");
  // The 7.62mm rounds were given second but stand first, as ammo is shown in sorted order, not in
  // the order of arrival.
  EXPECT_EQ(CountIn("Ammo0"), "50");
  EXPECT_EQ(CountIn("Weapon0"), "30/50");

  const std::string before = _client.Carried();
  // None of these three may change anything: a rifle cannot enter a pistol slot, ammo keeps its
  // sorted place, and armor does not fit a weapon slot.
  _client.DragTo("Weapon0", "Weapon4");
  _client.DragTo("Ammo0", "Ammo1");
  _client.DragTo("Armor0", "Weapon2");
  EXPECT_EQ(_client.Carried(), before);

  _client.DragTo("Weapon4", "Weapon0");
  EXPECT_EQ(_client.Me()->Inventory()->Weapons()->GetItem(0)->Name(), "Magnum");
  // The Magnum has pushed the AK47 out of slot 0. Slot 1 holds the MP5, so the rifle lands in the
  // free slot 2 with its counts intact.
  EXPECT_EQ(CountIn("Weapon2"), "30/50");
  EXPECT_EQ(CountIn("Weapon4"), "");

  _client.DragTo("Armor0", "ThrowOutArea");
  _driver.Wait(0.2f);
  EXPECT_EQ(_client.Me()->Model()->Armor(), 0);
  ASSERT_EQ(Backpacks(), 1);
  EXPECT_EQ(_client.Get<IDropItemMediator>()->GetDropItems()[0]->Value(), "LIGHT_ARMOR&3&20");
  // The new backpack lies at the player's feet, yet it must not replace the open inventory with
  // the take window.
  EXPECT_EQ(Window(), EGameWindowType::InventoryWindow);
}

TEST_F(ItemWindows, TheMouseWorksBothWindowsAndFiresNoShot) {
  // Press, move and release each get a step of their own, so the windows see three separate
  // events. With equal places this is a plain click.
  const auto dragMouse = [&](std::string_view from, std::string_view to) {
    Input::Current().PostMouseButton(EKey::MouseLeft, true, _driver.PlaceOf(from));
    _driver.Step();
    Input::Current().PostMouseMove(_driver.PlaceOf(to), {});
    _driver.Step();
    Input::Current().PostMouseButton(EKey::MouseLeft, false, _driver.PlaceOf(to));
    _driver.Step();
  };
  _client.StartLooting();
  _client.Give("9mm&1&40#MP5&0&1");
  const auto backpack = _client.Drop("AK47&0&1#M24&0&1");
  _driver.Wait(1);
  // A name of its own lets the driver find this row by path.
  _client.Rows().front()->SetName("FirstRow");
  dragMouse("FirstRow/Select", "FirstRow/Select");
  _driver.PressKey(EKey::F);
  _driver.PressKey(EKey::I);
  dragMouse("Weapon0", "ThrowOutArea");
  _driver.PressKey(EKey::I);
  EXPECT_EQ(_client.Carried(), "9mm&1&40#AK47&0&1");
  // The thrown MP5 joins the backpack already lying there instead of making a second one.
  EXPECT_EQ(backpack->Value(), "M24&0&1#MP5&0&1");
  EXPECT_EQ(Window(), EGameWindowType::NothingWindow);
}

TEST_F(ItemWindows, ClosingDuringADragKeepsTheItem) {
  const std::string before = _client.Carried();
  _driver.Tap("HUD/InventoryButton");
  const Rect home =
      Scenes::Current().FindObject("Weapon0")->Child("Item").Require<RectTransform>().ScreenRect();
  const int finger = _driver.FingerDown(_driver.PlaceOf("Weapon0"));
  _driver.Step();
  _driver.MoveFinger(finger, _driver.PlaceOf("ThrowOutArea"));
  _driver.Step();
  _driver.PressKey(EKey::Escape);
  // The window is opened again while the finger is still down over the throw-out area. Lifting it
  // must not finish the drag that Escape broke off.
  _driver.Tap("HUD/InventoryButton");
  _driver.LiftFinger(finger);
  _driver.Step();
  EXPECT_EQ(_client.Carried(), before);
  EXPECT_EQ(
      Scenes::Current().FindObject("Weapon0")->Child("Item").Require<RectTransform>().ScreenRect(),
      home);
}

TEST_F(ItemWindows, TheDeadLeaveAllThatTheyCarried) {
  _client.StartLooting();
  _client.Give("9mm&1&40#MP5&0&1#MEDIUM_AID_KIT&2&1");
  _client.Drop("AK47&0&1");
  _client.Me()->Model()->TakeDamage(500, EHitType::Normal, EDamageType::Barrel, EWeaponType::None,
                                    -1, _client.Me()->Id());
  _driver.Wait(0.3f);
  ASSERT_EQ(Backpacks(), 2);
  const DropItems& backpacks = _client.Get<IDropItemMediator>()->GetDropItems();
  EXPECT_EQ(backpacks[1]->Value(), "9mm&1&40#MP5&0&1#MEDIUM_AID_KIT&2&1");
  // Backpacks are addressed by their position, so the one left by the dead player must not share a
  // place with the one already there.
  EXPECT_FALSE(NearlyEqual(backpacks[0]->Position(), backpacks[1]->Position()));
  EXPECT_EQ(Window(), EGameWindowType::NothingWindow);
}

// Each case lists what is held, what is offered, the expected row states and what remains in the
// backpack afterwards.
TEST_F(ItemWindows, TheAutoLootTakesWhatIsUsefulAndLeavesTheRest) {
  struct Case {
    std::string Held, Offered, States, Left;
  };
  const Case cases[] = {
      {"LIGHT_ARMOR&3&50#HEAVY_ARMOR&3&80", "MEDIUM_ARMOR&3&60#LIGHT_ARMOR&3&40", "RD",
       "LIGHT_ARMOR&3&40#LIGHT_ARMOR&3&50"},
      {"HEAVY_ARMOR&3&50", "LIGHT_ARMOR&3&30#HEAVY_ARMOR&3&90", "RR", "LIGHT_ARMOR&3&30"},
      {"SMALL_AID_KIT&2&1", "BIG_AID_KIT&2&1#MEDIUM_AID_KIT&2&1", "RD", "MEDIUM_AID_KIT&2&1"},
      {"MP5&0&1#Uzi&0&1#M249&0&1", "M24&0&1#AK47&0&1#Magnum&0&1#AK47&0&1#12mm&1&5#7.62mm&1&5",
       "NRRDNR", "M24&0&1#AK47&0&1#12mm&1&5"},
      {"MP5&0&1", "MP5&0&1#9mm&1&30", "DR", "MP5&0&1"},
  };
  _client.StartAutoLooting();
  for (const Case& each : cases) {
    const auto inventory = _client.Me()->Inventory();
    // Weapons, armor and aid kits are cleared between cases, but ammo is not, so rounds from an
    // earlier case may still be carried.
    inventory->Weapons()->RemoveAll();
    inventory->Armor()->RemoveAll();
    inventory->AidKits()->RemoveAll();
    _client.Give(each.Held);
    const auto backpack = _client.Drop(each.Offered);
    // The states are read before any waiting, while the reserved rows have not yet been taken.
    EXPECT_EQ(RowStates(), each.States) << each.Offered;
    _driver.Wait(2);
    EXPECT_EQ(backpack->Value(), each.Left);
    EXPECT_EQ(std::ssize(_client.Rows()), backpack->Count());
    backpack->Destroy();
  }
}

TEST_F(ItemWindows, TheAutoLootEmptiesOverlappingBackpacksAndStopsWhenClosed) {
  _client.StartAutoLooting();
  _client.Drop("MP5&0&1#MEDIUM_AID_KIT&2&1");
  _client.Drop("AK47&0&1#9mm&1&30#7.62mm&1&30");
  const auto before = _client.Everything();
  _driver.Wait(4);
  EXPECT_EQ(Backpacks(), 0);
  EXPECT_EQ(_client.Everything(), before);
  EXPECT_EQ(Window(), EGameWindowType::NothingWindow);

  const auto backpack = _client.Drop("M24&0&1");
  _driver.PressKey(EKey::Escape);
  _driver.Wait(2);
  // Two seconds were enough for the auto-loot in the cases above, so the remaining item shows that
  // Escape stopped it.
  EXPECT_EQ(backpack->Count(), 1);
}

// Reports a failed download, which leaves the DefaultGroup of the local table to decide the group.
struct UnreachableDefinitions final : liveops::IABTestsExternalDataProvider {
  std::optional<liveops::ABTestData> GetData(liveops::EABTestType) const override { return {}; }
  bool IsLoaded() const override { return false; }
  bool IsLoadFail() const override { return true; }
  void LoadData() override {}
  void Dispose() override {}
};

TEST_F(ItemWindows, TheFirstDropTestActsOnceAndOnlyInItsGroup) {
  _driver.SceneContainer().Bind<liveops::IABTestsExternalDataProvider, UnreachableDefinitions>();
  const auto firstOpening = [&](int group, const std::string& contents) {
    Resources::AddText("Jsons/Tests",
                       fmt::format(R"([{{"Id":0}},{{"Id":6,"DefaultGroup":{}}}])", group));
    _client.Get<liveops::IABTestsInternalDataProvider>()->LoadData("Jsons/Tests");
    const auto test = _driver.SceneContainer().Create<liveops::ABTestFirstDropItemGoodWeapon>();
    test->Initialize();
    const DropItems backpacks{_client.Drop("9mm&1&1"), _client.Drop(contents)};
    test->TryAddWeaponToFirstDropItem(backpacks);
    // The second call has to add nothing. A fresh test object is created for each opening, so this
    // memory does not carry over to the next one.
    test->TryAddWeaponToFirstDropItem(backpacks);
    return backpacks.front()->Value();
  };
  EXPECT_EQ(firstOpening(0, "M249&0&1"), "9mm&1&1");
  // An M249 already lies in the second backpack, so the first gets only rounds for it and no
  // further weapon.
  EXPECT_EQ(firstOpening(1, "M249&0&1"), "9mm&1&1#5.56mm&1&200");
  const std::set<std::string> gifts{"9mm&1&1#M249&0&1#5.56mm&1&300",
                                    "9mm&1&1#BenelliM4&0&1#12mm&1&21",
                                    "9mm&1&1#TommyGun&0&1#0.45mm&1&150"};
  EXPECT_TRUE(gifts.contains(firstOpening(1, "AK47&0&1")));
}

}  // namespace

}  // namespace ringfall
