/*
 * Plays the Polygon scene with live bots: the player takes weapons from backpacks, shoots bots and
 * is shot, and the dead come back after a delay. The fixture starts the game in that scene and
 * hands over once the player has control; services are then resolved from the scene's container.
 * Bots are addressed by their place in the registry, and weak pointers tell whether they are gone
 * once the scene or the game ends.
 */
#include "drive/thumbs.h"
#include "drive/walking.h"
#include "game/bots/bot.h"
#include "game/bots/polygon/way_group.h"
#include "game/bots/registry/bot_mediator.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/inventory.h"
#include "game/inventory/weapons/weapon.h"
#include "game/loot/backpacks/drop_item_mediator.h"
#include "kestrel/input/input.h"
#include "testing/engine_test.h"
#include "testing/match_test.h"

namespace ringfall::game {
namespace {

using drive::Driver;
using drive::Thumbs;

// Places in the registry, which lists the bots in the order of their creation.
constexpr int kAreaBot = 6;
// The tests take 0 and 3 for bots at stand points, and 7 and 8 for two bots of one way group.
constexpr int kFirstWayBot = 7;
constexpr int kBots = 11;
// Tests look just before and just after this delay, at 1.8 and 2.1 seconds.
constexpr float kRespawnSeconds = 2;

app::GameOptions PolygonOptions() {
  app::GameOptions options;
  options.Developer.StartScene = core::ESceneType::Polygon;
  return options;
}

bool IsLive(const std::shared_ptr<ICharacter>& character) {
  return character->Model()->IsLive();
}

void Kill(ICharacter& character) {
  character.Model()->TakeDamage(1000, EHitType::Normal, EDamageType::Weapon, EWeaponType::Default,
                                0, character.Id());
}

class PolygonTest : public testing::Test {
 protected:
  PolygonTest() {
    _driver.WaitScene("Polygon");
    WaitForControl();
  }

  template <class Interface>
  std::shared_ptr<Interface> Get() {
    return _driver.SceneContainer().Resolve<Interface>();
  }
  std::shared_ptr<ICharacter> Player() { return Get<ICharactersStorage>()->GetLocalCharacter(); }
  std::shared_ptr<IBot> BotAt(int index) { return Get<IBotMediator>()->GetBots().at(index); }

  void WaitForControl() {
    _driver.WaitUntil([&] { return Thumbs(_driver).HaveControl(); }, "control", 10);
  }

  void TakeWeapon(EWeaponType type) {
    // The backpack's number is one above the type's value, so value 2 leads to DropItem3.
    drive::WalkTo(_driver, fmt::format("DropItemPoints/DropItem{}", static_cast<int>(type) + 1));
    _driver.Wait(0.5f);
    _driver.Tap("Select");
    _driver.Tap("Buttons/Take");
    _driver.Wait(1);
  }

  // Closes in on the bot and fires at it, until the player has one more kill and the bot is dead.
  void ShootDown(const std::shared_ptr<IBot>& bot) {
    const auto statistics = Player()->StatisticContainer();
    const int kills = statistics->Kills();
    Thumbs thumbs(_driver);
    // Besides telling when to stop, this steers on each check; restoring the health keeps a slow
    // fight from ending in the player's death.
    const auto isDown = [&] {
      Player()->Model()->SetHp(100);
      const Vec3 from = Player()->Position();
      const auto way = drive::WayTowards(from, bot->Position());
      // At a distance of 8 the player walks and may fire at once: walking stops within 5, firing
      // starts within 12.
      way&& Distance(from, bot->Position()) > 5 ? thumbs.Walk(*way) : thumbs.Stand();
      const bool isAimed = thumbs.AimAt(bot->Position() + kUp) < 5;
      const bool fires = isAimed && IsLive(bot) && Distance(from, bot->Position()) < 12;
      // Posts false too, so the trigger is released when the aim slips or the bot dies.
      Input::Current().PostKey(EKey::MouseLeft, fires);
      return statistics->Kills() > kills && !IsLive(bot);
    };
    _driver.WaitUntil(isDown, "the bot to fall", 90);
    Input::Current().PostKey(EKey::MouseLeft, false);
  }

  Driver _driver{PolygonOptions()};
};

TEST_F(PolygonTest, EachBackpackGivesAWeaponOfItsTypeAndEveryCalibreIsInPlenty) {
  const auto ammunition = Player()->Inventory()->Ammos()->GetContainsItems();
  EXPECT_EQ(ammunition.size(), Get<IAmmoDataProvider>()->GetAllAmmoData().size());
  for (const auto& ammo : ammunition) {
    EXPECT_EQ(ammo->Data()->Quantity(), 999999);
  }
  ASSERT_EQ(Get<IDropItemMediator>()->Count(), 6);
  for (const EWeaponType type : EnumValues<EWeaponType>()) {
    if (type >= EWeaponType::Pistol) {
      SCOPED_TRACE(EnumName(type));
      TakeWeapon(type);
      EXPECT_TRUE(std::ranges::any_of(
          Player()->Inventory()->Weapons()->GetContainsItems(),
          [&](const auto& weapon) { return weapon->WeaponData()->WeaponType == type; }));
    }
  }
}

TEST_F(PolygonTest, EveryKindOfBotIsShotAndReturns) {
  ASSERT_EQ(Get<IBotMediator>()->BotCounts(), kBots);
  TakeWeapon(EWeaponType::Rifle);
  for (const int index : {0, kFirstWayBot, kAreaBot}) {
    SCOPED_TRACE(index);
    const auto bot = BotAt(index);
    ShootDown(bot);
    _driver.Wait(kRespawnSeconds - 0.2f);
    EXPECT_FALSE(IsLive(bot));
    // A way bot also waits for the rest of its group, so the limit is well above the remaining 0.2
    // seconds.
    _driver.WaitUntil([&] { return IsLive(bot); }, "the bot to return", 6);
    EXPECT_EQ(bot->Model()->Hp(), 100);
    EXPECT_FALSE(bot->IsInvulnerability());
  }
}

TEST_F(PolygonTest, TheRoamingBotKillsAPlayerWhoComesBackAtTheStart) {
  const Vec3 start = Player()->Position();
  drive::WalkTo(_driver, "AreaPoints/Area1");
  _driver.WaitUntil([&] { return !IsLive(Player()); }, "the player to be shot", 90);
  EXPECT_FALSE(Thumbs(_driver).HaveControl());

  WaitForControl();
  // Leaves time for any protection after the return to run out before it is checked below.
  _driver.Wait(1.5f);
  EXPECT_LT(Distance(Player()->Position(), start), 0.1f);
  EXPECT_EQ(Player()->Model()->Hp(), 100);
  EXPECT_FALSE(Player()->IsInvulnerability());
  TakeWeapon(EWeaponType::Rifle);
  ShootDown(BotAt(0));
}

TEST_F(PolygonTest, AWayGroupWaitsForItsLastBotAndSetsOutTogether) {
  const auto first = BotAt(kFirstWayBot);
  const auto second = BotAt(kFirstWayBot + 1);
  const WayGroup ways = Get<ISpawnPointProviderPolygon>()->GetAllWayPointsGroups()[0];
  Kill(*first);
  // Nobody shoots the second bot: it dies at the end of its way, about 2 short of the finish
  // point, and that sets the group's return going.
  _driver.WaitUntil([&] { return !IsLive(second); }, "the end of the way", 10);
  EXPECT_NEAR(Distance(second->Position(), ways[1].Finish.Position), 2, 0.3f);
  EXPECT_FALSE(IsLive(first));

  // Counted from the second death; the first bot has been dead for longer and had to wait.
  _driver.Wait(kRespawnSeconds + 0.1f);
  EXPECT_TRUE(IsLive(first) && IsLive(second));
  EXPECT_LT(Distance(first->Position(), ways[0].Start.Position), 1);

  EXPECT_THROWS_TEXT(BotsPolygonWayPointsGroup(ways, {first}), "Bots count should be equal");
  EXPECT_THROWS_TEXT(BotsPolygonWayPointsGroup({}, {}).GetPointForBot(*first), "no point for");
}

TEST_F(PolygonTest, RemovedBotsStayAwayAndTheirGroupGoesOn) {
  // A copy of the list, so the places stay right while bots are removed from the registry.
  const auto bots = Get<IBotMediator>()->GetBots();
  for (const int index : {0, kAreaBot, kFirstWayBot}) {
    Kill(*bots[index]);
  }
  // Removes two bots that are waiting to return, and the living partner of a dead way bot, which
  // must then come back without it.
  for (const int index : {0, kAreaBot, kFirstWayBot + 1}) {
    Get<IBotMediator>()->RemoveBot(bots[index]->Id());
  }
  _driver.Wait(kRespawnSeconds + 0.1f);
  EXPECT_FALSE(IsLive(bots[0]) || IsLive(bots[kAreaBot]));
  EXPECT_TRUE(IsLive(bots[kFirstWayBot]));

  Get<IBotMediator>()->RemoveAllBots();
  // Two full delays, in which a return still pending would come due with no bot left for it.
  _driver.Wait(2 * kRespawnSeconds);
}

TEST_F(PolygonTest, AStandPointIsFreeOfTheLivingOrElseHasTheMostRoom) {
  const auto points = Get<ISpawnPointProviderPolygon>();
  const Vec3 vacated = BotAt(3)->Position();
  Kill(*BotAt(3));
  // With 2 the vacated point counts as free. No point is 1000 away from the living, so the second
  // pass takes the fallback and must find the same place.
  for (const float minDistance : {2.f, 1000.f}) {
    EXPECT_LT(Distance(points->GetFreeStandPoint(minDistance).Position, vacated), 0.5f);
  }
}

TEST_F(PolygonTest, LeavingPaysNothingAndKeepsNoBot) {
  // Weak pointers, since a shared one held here would keep the object alive and spoil the check.
  const std::weak_ptr<IBot> wayBot = BotAt(kFirstWayBot);
  const std::weak_ptr<IBot> areaBot = BotAt(kAreaBot);
  const std::weak_ptr<ICharacter> player = Player();
  _driver.Wait(1.5f);
  _driver.Tap("Leave");
  _driver.WaitVisible("MessageBox");
  _driver.Tap("Buttons/Action");
  _driver.WaitScene("Base");
  EXPECT_TRUE(wayBot.expired() && areaBot.expired() && player.expired());
  EXPECT_EQ(SoftCurrency(_driver), 0);
}

// A bot's AI holds the services that hold the bot, so only the factory may own it.
TEST_F(PolygonTest, AGameStoppedWithoutWarningKeepsNoBot) {
  const std::weak_ptr<IBot> standBot = BotAt(0);
  const std::weak_ptr<IBot> areaBot = BotAt(kAreaBot);
  const std::weak_ptr<IBot> wayBot = BotAt(kFirstWayBot);
  _driver.KillAndRestart();
  EXPECT_TRUE(standBot.expired() && areaBot.expired() && wayBot.expired());
  _driver.WaitScene("Polygon");
}

}  // namespace
}  // namespace ringfall::game
