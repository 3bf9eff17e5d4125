/*
 * Checks that a copy of a character follows its owner's weapons through the "Weapons" text
 * property of the wire they share by id. Giving or choosing a weapon on the owner rewrites the
 * text, and the copy rebuilds its inventory and held weapon from it, so some tests write the
 * property directly.
 */
#include "testing/armory_test.h"

namespace ringfall::game {
namespace {

using WeaponsContainerTest = ArmoryTest;

TEST_F(WeaponsContainerTest, ACopyCarriesAndHoldsWhatItsOwnerDoes) {
  const auto player = AddPlayer(1);
  const auto rifle = Give(player, "AK47");
  player->WeaponsContainer()->SetCurrentWeapon(Give(player, "Uzi"));
  EXPECT_EQ(_wires[1].GetProperty("Weapons").Or(std::string()), "AK47&0&1;Uzi&0&1");

  // Added after the text was written, so the copy has to read the value already there and not wait
  // for a change.
  const auto copy = AddCopy(1);
  const auto held = copy->WeaponsContainer()->CurrentWeapon();
  EXPECT_EQ(held->Name(), "Uzi");
  player->Inventory()->Weapons()->Remove(rifle);
  EXPECT_EQ(copy->Inventory()->Weapons()->GetContainsItems(), std::vector{held});
  player->WeaponsContainer()->SetCurrentWeapon(player->WeaponsContainer()->DefaultWeapon());
  EXPECT_EQ(copy->WeaponsContainer()->CurrentWeapon(), copy->WeaponsContainer()->DefaultWeapon());
}

TEST_F(WeaponsContainerTest, AHiddenCopyShowsNoWeaponUntilItSpawns) {
  const auto copy = AddCopy(1);
  copy->Model()->SetVisible(false);
  _wires[1].SetProperty("Weapons", std::string("MP5&0&1"));
  const auto weapon = copy->Inventory()->Weapons()->GetItem(0);
  EXPECT_FALSE(weapon->Visible());
  copy->Spawn();
  EXPECT_TRUE(weapon->Visible());
}

TEST_F(WeaponsContainerTest, ACopySkipsWhatIsNoWeapon) {
  const auto copy = AddCopy(1);
  // The entries fail in different ways: empty, without fields, a path as name, an unknown name, a
  // field that is no number. Only the MP5 is left, hence 1.
  _wires[1].SetProperty("Weapons", std::string(";junk;../x&0&1;Nothing&0&1;M24&x&1;MP5&0&1"));
  EXPECT_EQ(copy->Inventory()->Weapons()->ItemsCount(), 1);
  // A value of the wrong type counts as no weapons, so the MP5 goes too.
  _wires[1].SetProperty("Weapons", 7);
  EXPECT_EQ(copy->Inventory()->Weapons()->ItemsCount(), 0);
}

TEST_F(WeaponsContainerTest, ALeavingCharacterReturnsEveryModelAndIsFreed) {
  auto player = AddPlayer(1);
  Arm(player, "M24", 10)->ShotToCameraDirection();
  const std::weak_ptr stowed = Give(player, "Uzi");
  const std::weak_ptr left = player;
  // The exchange empties the local pointer; otherwise the test itself would keep the character
  // alive and `left` could not expire.
  std::exchange(player, nullptr)->Dispose();
  StepFrames(2);
  EXPECT_EQ(InUse("M24") + InUse("Uzi") + InUse("Fistattack"), 0);
  EXPECT_TRUE(left.expired() && stowed.expired());
}

}  // namespace
}  // namespace ringfall::game
