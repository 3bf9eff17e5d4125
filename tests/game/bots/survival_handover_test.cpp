/*
 * Lets the master leave a Survival match and checks that the bots carry on with the client that
 * remains. The fixture brings both players in and protects them, AnnLeaves hands the bots over,
 * and FeelsABlow tells whether a bot can be hurt at that stage.
 */
#include "game/characters/hitting/avatar_hitting.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "testing/survival_match.h"

namespace ringfall::game {

namespace {

using drive::Driver;

constexpr int kRoomSize = 12;

// Bob takes Ann's bots over at some moment of a Survival match.
class SurvivalBotHandOver : public testing::Test {
 protected:
  SurvivalBotHandOver() {
    EnterSurvival(*_ann);
    EnterSurvival(_bob);
    ProtectPlayer(*_ann);
    ProtectPlayer(_bob);
  }

  void AnnLeaves() {
    _ann->Quit();
    _ann.reset();
    _bob.Wait(0.5f);
  }

  bool FeelsABlow(IBot& bot) {
    // Hit points and armour are added up, so the blow shows whichever of them it is taken from.
    const int before = bot.Model()->Hp() + bot.Model()->Armor();
    const auto fists = ServiceOf<IWeaponDataProvider>(_bob)->GetWeaponData("Fistattack");
    bot.AvatarHittingController()->MeleeHit({.OwnerId = 1, .Damage = 1, .WeaponData = fists});
    return bot.Model()->Hp() + bot.Model()->Armor() < before;
  }

  drive::Party _party;
  // Built before Bob, which makes Ann the master, and optional so that she can go in mid-match.
  std::optional<Driver> _ann{std::in_place, _party, SurvivalOptions(kRoomSize, 15)};
  Driver _bob{_party, SurvivalOptions(kRoomSize, 15)};
};

TEST_F(SurvivalBotHandOver, NothingHurtsThemInTheWaitingArea) {
  AnnLeaves();
  // Bob holds one of the twelve places, so eleven bots remain, one of them in Ann's.
  EXPECT_EQ(BotsOf(_bob).size(), kRoomSize - 1u);
  for (const auto& bot : BotsOf(_bob)) {
    EXPECT_TRUE(bot->IsLocal());
    EXPECT_FALSE(FeelsABlow(*bot));
  }
}

TEST_F(SurvivalBotHandOver, TheLandedAndTheFallingAllGoOnToArmThemselves) {
  Listener watcher;
  int landed = 0;
  _bob.WaitUntil([&] { return !BotsOf(_bob).front()->Model()->IsVisible(); }, "the boarding");
  const auto bots = BotsOf(_bob);
  for (const auto& bot : bots) {
    // Captures a raw pointer, as a shared one kept in the bot's own event would make the bot own
    // itself. Touching the ground while still hidden adds nought.
    bot->AvatarHittingController()->OnTouchGround.Add(
        &watcher, [&landed, bot = bot.get()] { landed += bot->Model()->IsVisible(); });
  }
  _bob.WaitUntil([&] { return landed >= 2; }, "the first landings");
  AnnLeaves();
  // Makes sure that the handover caught somebody in the air, or the falling would go untested.
  ASSERT_TRUE(
      std::ranges::any_of(bots, [](const auto& bot) { return HeightOverGround(*bot) > 5; }));

  for (const auto& bot : bots) {
    _bob.WaitUntil([&] { return bot->WeaponsContainer()->HasWeapon() || !bot->Model()->IsLive(); },
                   "a bot to find a weapon", 90);
    // Unlike in the waiting area, a bot that is still alive must now feel the blow.
    EXPECT_TRUE(!bot->Model()->IsLive() || FeelsABlow(*bot));
  }
}

}  // namespace

}  // namespace ringfall::game
