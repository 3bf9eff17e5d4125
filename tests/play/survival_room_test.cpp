/*
 * Plays one survival match on three clients of one party, and checks that they see the same world
 * even after the first of them has left. The fixture brings Ann, Bob and Eve into the match in
 * that order, and the tests differ in the moment at which they call MasterLeaves. Bob is the
 * reference: waits go through his driver, and the others are compared with him. The list of
 * present drivers lets the same helpers serve before and after Ann leaves. ExpectEveWins comes
 * last and relies on the protection given in AllJump. The duel at the end needs no fixture.
 */
#include <set>

#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/loot/backpacks/contents.h"
#include "game/loot/barrels/barrels_storage.h"
#include "game/modes/airplane/airplane.h"
#include "game/modes/death_area/death_area.h"
#include "game/modes/landing/parachute_view.h"
#include "kestrel/scene/scenes.h"
#include "testing/survival_match.h"

namespace ringfall {
namespace {

using drive::Driver;
using namespace game;

constexpr int kCharacters = 9;

// Nothing is rounded, so two clients' places match only when the coordinates are equal.
std::string PlaceText(const Vec3& place) {
  return fmt::format("{} {} {}", place.x, place.y, place.z);
}

// What a client knows of the things that all must agree on.
std::multiset<std::string> WorldOf(Driver& driver) {
  // A multiset ignores the order in which a client stores things, yet still counts duplicates: two
  // equal backpacks at one place are two facts.
  std::multiset<std::string> facts{fmt::format("{} alive", AliveCount(driver))};
  for (const auto& backpack : ServiceOf<IDropItemMediator>(driver)->GetDropItems()) {
    facts.insert(PlaceText(backpack->Position()) + ": " + ContentsToText(backpack->GetItems()));
  }
  for (const auto& barrel : ServiceOf<IBarrelsStorage>(driver)->GetBarrels()) {
    facts.insert(PlaceText(barrel->Position()) + ": barrel");
  }
  return facts;
}

int OpenParachutesOfPlayers(Driver& driver) {
  return std::ranges::count_if(
      ServiceOf<ICharactersStorage>(driver)->GetCharacters(), [](const auto& character) {
        const SceneObject* canopy = character->AvatarTransformPoints()->Object().Find("Canopy");
        return !character->IsBot() && canopy && canopy->IsActiveInHierarchy();
      });
}

// Ann is the first master. The others are hurt by nothing, and so see the whole match.
class SurvivalRoom : public testing::Test {
 protected:
  SurvivalRoom() {
    for (auto* member : {&_ann, &_bob, &_eve}) {
      app::GameOptions options = SurvivalOptions(kCharacters, 16);
      // Ann gets 1, Bob 2 and Eve 3, so agreement cannot come from clients that draw the same
      // random numbers.
      options.Engine.Seed = _present.size() + 1;
      Driver& driver = member->emplace(_party, options);
      SetZoneSteps(driver, 36, 5, {0.5f, 0.3f, 0.1f}, 20);
      EnterSurvival(driver);
      _present.push_back(&driver);
    }
  }

  void MasterLeaves() {
    _ann->Quit();
    // Ann must still be at the front, so this works once per test. Her pointer goes before the
    // reset that would leave it dangling.
    _present.erase(_present.begin());
    _ann.reset();
    _bob->Wait(1);
    // A failed ASSERT returns from this helper only; the test that called it goes on.
    ASSERT_TRUE(_bob->State()["room"]["master"].AsBool());
  }

  // A change is on its way at times, but never for long.
  void ExpectAgreement() {
    const auto agree = [&] {
      return std::ranges::all_of(_present,
                                 [&](Driver* each) { return WorldOf(*each) == WorldOf(*_bob); });
    };
    for (int frame = 0; frame < 60 && !agree(); ++frame) {
      _bob->Step();
    }
    // No step separates this from the last comparison, so it passes if they agreed. Otherwise it
    // prints the facts that differ.
    for (Driver* each : _present) {
      EXPECT_EQ(WorldOf(*each), WorldOf(*_bob));
    }
  }

  void AllJump() {
    _bob->WaitVisible("AirdropButton");
    const Vec3 airplane = ServiceOf<IAirplaneController>(*_bob)->Position();
    for (Driver* each : _present) {
      EXPECT_LT(Distance(ServiceOf<IAirplaneController>(*each)->Position(), airplane), 3);
    }
    ExpectAgreement();
    EXPECT_EQ(AliveCount(*_bob), kCharacters);
    EXPECT_EQ(ServiceOf<IDropItemMediator>(*_bob)->Count(), 60);
    EXPECT_EQ(ServiceOf<IBarrelsStorage>(*_bob)->Count(), 60);
    for (Driver* each : _present) {
      // With three present the taps come at 0.7, 1.4 and 2.1 seconds, so the first parachute has
      // had 2.9 seconds when Bob's client counts them.
      _bob->Wait(0.7f);
      each->Tap("AirdropButton");
      ProtectPlayer(*each);
    }
    _bob->Wait(1.5f);
    EXPECT_EQ(OpenParachutesOfPlayers(*_bob), _present.size());
  }

  void WaitForZone(float diameter) {
    const auto zone = ServiceOf<IDeathAreaController>(*_bob);
    // At or below, since a shrinking zone can pass the exact value between two frames.
    _bob->WaitUntil([&] { return zone->IsShow() && zone->Diameter() <= diameter; }, "the zone");
  }

  void ExpectSameZone() {
    const auto zone = ServiceOf<IDeathAreaController>(*_bob);
    for (Driver* each : _present) {
      const auto other = ServiceOf<IDeathAreaController>(*each);
      EXPECT_LT(Distance(other->Position(), zone->Position()), 0.01f);
      EXPECT_NEAR(other->Diameter(), zone->Diameter(), 0.01f);
    }
  }

  // The zone kills the last bots, and then Bob.
  void ExpectEveWins() {
    WaitForZone(115);
    _bob->Wait(1);
    ExpectSameZone();
    ExpectAgreement();
    for (const auto& character : ServiceOf<ICharactersStorage>(*_eve)->GetCharacters()) {
      EXPECT_LT(HeightOverGround(*character), 2) << character->Id();
    }
    EXPECT_TRUE(Scenes::Current().FindAll<ParachuteControllerView>().empty());
    // The two are Bob and Eve, both protected since the jump.
    _bob->WaitUntil([&] { return AliveCount(*_bob) == 2; }, "the bots to die", 30);
    ExpectAgreement();
    // Eve keeps her protection, which settles the places: Bob second, Eve first.
    PlayerOf(*_bob)->AvatarHittingController()->SetInvulnerability(0);
    for (const auto& [each, place] : {std::pair(&*_bob, 2), std::pair(&*_eve, 1)}) {
      each->WaitVisible("PlayAgain", 30);
      EXPECT_EQ(SoftCurrency(*each), 100);
      EXPECT_EQ(ShownPlace(*each), place);
    }
  }

  // Declared before the drivers, and so destroyed after them, as they are built on it.
  drive::Party _party;
  std::optional<Driver> _ann, _bob, _eve;
  std::vector<Driver*> _present;
};

TEST_F(SurvivalRoom, TheMasterLeavesInTheWaitingArea) {
  MasterLeaves();
  const auto fists = ServiceOf<IWeaponDataProvider>(*_bob)->GetWeaponData("Fistattack");
  for (const auto& bot : BotsOf(*_bob)) {
    // A blow of 100 to every bot must do nothing before the flight: AllJump still expects all nine
    // alive.
    bot->AvatarHittingController()->MeleeHit({PlayerOf(*_bob)->Id(), 100, fists});
  }
  AllJump();
  ExpectEveWins();
}

TEST_F(SurvivalRoom, TheMasterLeavesInTheAir) {
  AllJump();
  MasterLeaves();
  ExpectEveWins();
}

TEST_F(SurvivalRoom, AllAgreeUntilTheMasterLeavesDuringAShrink) {
  AllJump();
  WaitForZone(190);
  _bob->Wait(1);
  ExpectSameZone();
  ExpectAgreement();
  // 170 is below the 190 just checked, so the zone is moving again when Ann leaves.
  WaitForZone(170);
  MasterLeaves();
  ExpectEveWins();
}

TEST(SurvivalDuel, TheOneWhoStaysWins) {
  drive::Party party;
  // Two characters for two people leave no room for a bot, so Bob is alone once Ann has left.
  Driver ann(party, SurvivalOptions(2, 10)), bob(party, SurvivalOptions(2, 10));
  EnterSurvival(ann);
  EnterSurvival(bob);
  bob.WaitVisible("AirdropButton");
  ann.Tap("Leave");
  ann.Tap("Buttons/Action");
  bob.WaitVisible("PlayAgain", 3);
  // The airplane flies on, and is taken away.
  bob.Wait(32);
  EXPECT_EQ(ShownPlace(bob), 1);
  EXPECT_EQ(SoftCurrency(bob), 100);
  bob.Tap("ToBase");
  bob.WaitScene("Base");
}

}  // namespace
}  // namespace ringfall
