/*
 * Drives the weapon selector on screen in every UI layout and compares it with the weapon in the
 * player's hand. Give, Remove and Transpose change the slots from the model's side, while Tap
 * changes the choice from the screen's side. The tests then read the current weapon and the slot
 * labels to see that both sides still match.
 */
#include "core/profile/shared_data.h"
#include "game/inventory/selector/default_selector.h"
#include "game/inventory/selector/selector_view_alternate.h"
#include "game/modes/builders/weapon_selector_builder.h"
#include "kestrel/ui/text.h"
#include "testing/armory_test.h"

namespace ringfall::game {
namespace {

class SelectorTest : public ArmoryTest, public testing::WithParamInterface<EGameUiLayoutMode> {
 protected:
  SelectorTest() {
    // The layout has to be chosen before Build, which makes the view for it.
    Get<core::SharedData>()->GameUiLayoutMode = GetParam();
    Get<IWeaponDefaultSelector>()->Initialize(_player);
    Get<IWeaponSelectorBuilder>()->Build(_player, _place);
  }

  static bool IsAlternate() { return GetParam() == EGameUiLayoutMode::UiLayoutAlternate; }
  content::Widget Part(std::string_view name) const {
    return _place.Object().GetInChildren<WeaponSelectorView>()->Object().Child(name);
  }
  std::string InHand() const { return _player->WeaponsContainer()->CurrentWeapon()->Name(); }
  std::string RoundsIn(std::string_view slot) const {
    return Part(slot).Child("Rounds").Get<Text>().GetText();
  }

  // Members are initialized in the order of declaration, before the constructor's body, so _player
  // has to stay above _slots.
  const PlayerPtr _player = AddPlayer(1);
  const std::shared_ptr<IInventoryWeaponGroup> _slots = _player->Inventory()->Weapons();
  const content::Widget _place = AddArea(_screen, "Place").Size(372, 104).At(content::kCenter);
};

TEST_P(SelectorTest, FollowsTheEquipSlots) {
  const auto rifle = Give(_player, "AK47"), uzi = Give(_player, "Uzi");
  Give(_player, "M24");
  EXPECT_EQ(InHand(), "AK47");
  GiveAmmo(_player, "7.62mm", 9999);
  GiveAmmo(_player, "9mm", 10000);
  // The label shows magazine/reserve. A reserve of 9999 is still written out, while 10000 turns
  // into the infinity sign.
  EXPECT_EQ(RoundsIn("WeaponSlot1") + " " + RoundsIn("WeaponSlot2"), "30/9999 32/∞");

  Tap(Part("WeaponSlot2"));
  EXPECT_EQ(InHand(), "Uzi");
  // This moves the Uzi out of the two equip slots, so the hand falls back to the AK47.
  _slots->Transpose(2, 1);
  EXPECT_EQ(InHand(), "AK47");
  _slots->Remove(rifle);
  EXPECT_EQ(InHand(), "M24");
  _slots->RemoveAll();
  EXPECT_EQ(InHand(), "Fistattack");
  EXPECT_EQ(CountLogged("Warning. Action"), 0);
}

TEST_P(SelectorTest, StaysUsableWhenWeaponsChangeWhileTheFistsAreInHand) {
  const auto rifle = Give(_player, "AK47");
  Give(_player, "Uzi");
  Tap(Part("FistsButton"));
  _slots->Remove(rifle);
  EXPECT_EQ(InHand(), "Fistattack");
  // Removing the rifle leaves slot 0 empty instead of shifting the Uzi, which is therefore still
  // under WeaponSlot2.
  Tap(Part("WeaponSlot2"));
  EXPECT_EQ(InHand(), "Uzi");

  Tap(Part("FistsButton"));
  Give(_player, "MP5");
  EXPECT_EQ(InHand(), "MP5");
  EXPECT_TRUE(!IsAlternate() || Part("WeaponSlot1").Object().IsUnder(Part("Main").Object()));
}

TEST_P(SelectorTest, OnlyTheAlternateLayoutReloadsOnATap) {
  const auto rifle = Arm(_player, "AK47", 60);
  // One shot leaves the magazine short of full, so there is something to reload.
  rifle->ShotToCameraDirection();
  Tap(Part("WeaponSlot1"));
  EXPECT_EQ(rifle->WeaponMagazine()->IsReloading(), IsAlternate());
}

INSTANTIATE_TEST_SUITE_P(Layouts, SelectorTest, testing::ValuesIn(EnumValues<EGameUiLayoutMode>()));

}  // namespace
}  // namespace ringfall::game
