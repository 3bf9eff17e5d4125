/*
 * Runs several clients in one party and checks that they agree on the backpacks and barrels of a
 * shared room. Loot is changed on one client, time passes, and the position and content of what
 * each client knows are compared as text. Clients that join late have to learn the state from the
 * room instead of from earlier events, and the room has to survive its master leaving. Malformed
 * events and room properties are sent as well, to see that only the readable records take effect.
 */
#include <list>

#include "drive/thumbs.h"
#include "game/bots/registry/bot_manager.h"
#include "game/characters/model/character_model.h"
#include "game/loot/backpacks/drop_item_spawner.h"
#include "game/loot/backpacks/drop_item_view.h"
#include "game/loot/barrels/barrels_factory.h"
#include "game/loot/barrels/barrels_storage.h"
#include "game/loot/room_list/room_list.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "kestrel/physics/physics.h"
#include "kestrel/scene/scenes.h"
#include "lobby/match_start/start_mode_game.h"
#include "services/network/events/event_system.h"
#include "services/network/properties/network_properties.h"
#include "testing/loot_test.h"

namespace ringfall {
namespace {

using namespace game;
using services::ENetworkEvents;
using services::NetworkTable;

std::map<std::string, std::string> BackpacksOf(drive::Driver& driver) {
  std::map<std::string, std::string> byPlace;
  for (const auto& backpack :
       driver.SceneContainer().Resolve<IDropItemMediator>()->GetDropItems()) {
    // Positions serve as keys, so emplace fails, and the test with it, if two backpacks share one
    // place.
    EXPECT_TRUE(byPlace.emplace(Vector3ToString(backpack->Position()), backpack->Value()).second);
  }
  return byPlace;
}

std::multiset<std::string> BarrelsOf(drive::Driver& driver) {
  // A multiset keeps duplicates, so a barrel created twice at one place shows up as a difference.
  std::multiset<std::string> places;
  for (const auto& barrel : driver.SceneContainer().Resolve<IBarrelsStorage>()->GetBarrels()) {
    places.insert(Vector3ToString(barrel->Position()));
  }
  return places;
}

void Raise(LootClient& client, uint8_t code, const NetworkTable& content) {
  // The event goes to the others only, so the sending client does not handle its own message.
  client.Get<services::INetworkEventSystem>()->RaiseEvent(code, content,
                                                          services::ETargetGroup::Others);
}

// From a few steps away, within the reach of its explosion.
void ShootABarrel(LootClient& client) {
  for (const auto& barrel : Barrels(client.Get<IBarrelsStorage>()->GetBarrels())) {
    const Vec3 middle = barrel->Position() + kUp * 0.6f;
    const Vec3 stand = barrel->Position() - kForward * 5.5f;
    const auto ground = Physics::GroundBelow(stand + kUp * 20.f, 30);
    // The spot has to be level with the barrel and have a clear view of it. The line ends one unit
    // short of the middle, so that the barrel does not block it itself.
    if (ground && std::abs(*ground - stand.y) < 0.2f &&
        !Physics::Linecast(stand + kUp * 0.6f, middle - kForward)) {
      client.MoveTo(stand);
      {
        // The scope ends the aiming thumbs before the shot button is held.
        drive::Thumbs thumbs(client.Driver);
        client.Driver.WaitUntil([&] { return thumbs.AimAt(middle) < 0.3f; }, "the aim", 10);
      }
      client.Driver.Hold("ShotButton", 0.6f);
      client.Driver.Wait(4);
      return;
    }
  }
  // FAIL returns from this function only, so the caller goes on and its own checks on the count
  // run as well.
  FAIL() << "No barrel stands in the open.";
}

TEST(SharedLoot, ThreeClientsAgreeOnBackpacksAndTheirContents) {
  drive::Party party;
  LootClient master(party);
  LootClient second(party);
  master.Get<IDropItemSpawner>()->CreateAndSpawnDropItems(60);
  // This client joins after the spawning, so it has missed the events and depends on the state
  // kept by the room.
  LootClient late(party);
  const auto expectAgreement = [&](std::size_t count) {
    master.Driver.Wait(0.5f);
    EXPECT_EQ(BackpacksOf(master.Driver).size(), count);
    EXPECT_EQ(BackpacksOf(second.Driver), BackpacksOf(master.Driver));
    EXPECT_EQ(BackpacksOf(late.Driver), BackpacksOf(master.Driver));
  };
  const std::size_t count = BackpacksOf(master.Driver).size();
  EXPECT_GE(count, 60u);
  expectAgreement(count);

  second.StartAutoLooting();
  late.StartLooting();
  // The position is copied, because the list it comes from changes as backpacks are emptied.
  const Vec3 place = late.Get<IDropItemMediator>()->GetDropItems().back()->Position();
  late.MoveTo(place);
  late.TapRow(0);
  late.Driver.Tap("Buttons/Take");
  const std::string weapon = late.Carried();
  EXPECT_NE(weapon, "");
  expectAgreement(count);

  late.Driver.Tap("Buttons/Inventory");
  late.DragTo("Weapon0", "ThrowOutArea");
  expectAgreement(count);
  // The thrown weapon returns to the backpack at the same place and is appended at its end, so the
  // count has not changed.
  EXPECT_TRUE(BackpacksOf(master.Driver)[Vector3ToString(place)].ends_with(weapon));

  second.MoveTo(place + kRight * 0.9f);
  second.Driver.Wait(2);
  // The auto-loot has emptied that backpack, which removes it for everyone. The weapon thrown out
  // next makes a new one and restores the count.
  expectAgreement(count - 1);
  second.Driver.Tap("HUD/InventoryButton");
  second.DragTo("Weapon0", "ThrowOutArea");
  expectAgreement(count);
}

TEST(SharedLoot, SurvivalsLootStaysAlikeWhileBotsTakeItAndTheMasterLeaves) {
  drive::Party party;
  // A list keeps references valid while clients are added at the back and removed from the front,
  // and last relies on that.
  std::list<drive::Driver> clients;
  while (clients.size() < 3) {
    drive::Driver& driver = clients.emplace_back(party);
    driver.WaitScene("Base");
    driver.WaitUntil([&] { return drive::Thumbs(driver).HaveControl(); }, "the hub");
    driver.SceneContainer().Resolve<lobby::IStartModeGameController>()->StartGame(
        EGameMode::Survival);
    driver.WaitScene("Game");
  }
  drive::Driver& last = clients.back();
  const auto agree = [&] {
    return std::ranges::all_of(clients, [&](drive::Driver& each) {
      return BackpacksOf(each) == BackpacksOf(last) && BarrelsOf(each) == BarrelsOf(last);
    });
  };
  last.WaitUntil([&] { return BackpacksOf(last).size() >= 60 && agree(); }, "the start loot", 30);
  EXPECT_GE(BarrelsOf(last).size(), 60u);
  for (int stage = 0; stage < 2; ++stage) {
    const auto before = BackpacksOf(last);
    last.WaitUntil([&] { return BackpacksOf(last) != before; }, "a bot to loot", 60);
    last.Wait(5);
    // Agreement is polled for up to a second, since a bot may be looting just now and its message
    // may still be on the way.
    last.WaitUntil(agree, "all to see the same loot", 1);
    // The client that entered first leaves, so the second stage has to work with the remaining
    // two.
    clients.pop_front();
  }
}

TEST(SharedLoot, BadMessagesAreDroppedAndTheGoodOnesAroundThemKept) {
  drive::Party party;
  LootClient master(party);
  LootClient other(party);
  const Vec3 place{1, 200, 3};
  // The texts cover empty items, missing fields, unknown names, a type that does not match the
  // name, a negative quantity and a trailing separator.
  for (const char* text : {"", "#", "AK47", "Nothing&0&1", "../Icons/Fire&0&1", "AK47&1&1",
                           "AK47&4&1", "9mm&1&-1", "AK47&0&1#"}) {
    Raise(master, ENetworkEvents::CreateDropItem, {{0, 1}, {1, place}, {2, std::string(text)}});
    Raise(master, ENetworkEvents::AddInnerItem, {{1, place}, {3, std::string(text)}});
  }
  const std::string good = "9mm&1&5";
  // The item itself is readable here, but the entry under key 0 is missing, so the message must be
  // dropped all the same.
  Raise(master, ENetworkEvents::CreateDropItem, {{1, place}, {2, good}});
  // Key 1 holds a number where the other messages carry a position.
  Raise(master, ENetworkEvents::TakeDropItem, {{1, 7}});
  const auto barrels = BarrelsOf(master.Driver);
  const Vec3 barrel = master.Get<IBarrelsStorage>()->GetBarrels().front()->Position();
  Raise(master, ENetworkEvents::BarrelExplosion, {{0, barrel}});
  Raise(other, ENetworkEvents::BarrelExplosion, {{0, barrel}, {1, 2}});
  master.Driver.Wait(4);
  EXPECT_TRUE(BackpacksOf(other.Driver).empty());
  // Contents that cannot be read leave no object behind without its logic.
  other.Driver.Engine();
  EXPECT_THROW(other.Get<IDropItemSpawner>()->CreateAndSpawnDropItem(place, "#"), Error);
  EXPECT_TRUE(Scenes::Current().FindAll<DropItemView>().empty());
  EXPECT_EQ(BarrelsOf(master.Driver), barrels);
  EXPECT_EQ(BarrelsOf(other.Driver), barrels);

  const auto room = master.Get<services::INetworkProperties>();
  // Records are separated by ";" and judged one by one. The stray x, the position with two
  // coordinates and the unknown item are skipped. The last record survives, its decimal comma read
  // as a point: 12,5 becomes 12.5.
  room->SetProperty("dropItems0",
                    std::string("x;0:1!2:9mm&1&5;0:1!2!3:Bad&0&1;1:12,5!3!-40:9mm&1&5"));
  // All parts are overwritten, which also clears the barrels listed before. Of the four records in
  // part 0 only 7!1,5!40:35 is kept; the others are not a record, carry a 0, or contain nan.
  for (int part = 0; part < kRoomListParts; ++part) {
    room->SetProperty(RoomListPartName("barrels", part),
                      std::string(part == 0 ? "x;1!2!3:0;1!2!nan:5;7!1,5!40:35;" : ";"));
  }
  master.Driver.Wait(0.5f);
  EXPECT_EQ(BackpacksOf(other.Driver), (std::map<std::string, std::string>{{"12.5!3!-40", good}}));
  EXPECT_EQ(BarrelsOf(other.Driver), std::multiset<std::string>{"7!1.5!40"});
}

TEST(SharedLoot, AShotBarrelIsGoneForAllAlsoUnderTheNextMaster) {
  drive::Party party;
  // The optional allows this client to leave in the middle of the test through reset.
  std::optional<LootClient> master(party);
  LootClient second(party);
  const std::size_t count = BarrelsOf(master->Driver).size();
  EXPECT_GE(count, 60u);
  EXPECT_EQ(BarrelsOf(second.Driver), BarrelsOf(master->Driver));

  ShootABarrel(second);
  // The shooter stands 5.5 units from the barrel, within its reach, and has to be hurt too.
  EXPECT_LT(second.Me()->Model()->Hp(), second.Me()->Model()->MaxHp());
  EXPECT_EQ(BarrelsOf(master->Driver).size(), count - 1);
  LootClient late(party);
  EXPECT_EQ(BarrelsOf(second.Driver), BarrelsOf(master->Driver));
  EXPECT_EQ(BarrelsOf(late.Driver), BarrelsOf(master->Driver));

  master.reset();
  late.Driver.Wait(1);
  second.Get<IBotManager>()->RemoveAllBots();
  ShootABarrel(late);
  EXPECT_EQ(BarrelsOf(second.Driver).size(), count - 2);
  EXPECT_EQ(BarrelsOf(late.Driver), BarrelsOf(second.Driver));
}

TEST(SharedLoot, AShorterListLeavesNoOldBarrelsBehind) {
  drive::Party party;
  LootClient master(party);
  // The loop runs over a copy, because Despawn changes the stored list.
  for (const auto& barrel : Barrels(master.Get<IBarrelsStorage>()->GetBarrels())) {
    barrel->Despawn();
  }
  LootClient late(party);
  EXPECT_TRUE(BarrelsOf(late.Driver).empty());
}

TEST(SharedLoot, AnExplosionHurtsLessWithDistance) {
  drive::Party party;
  LootClient client(party);
  const auto model = client.Me()->Model();
  for (const auto& [distance, damage] :
       {std::pair{0.f, 132}, {1.58f, 100}, {3.28f, 66}, {6.52f, 1}, {6.7f, 0}}) {
    // Refilling the health each time keeps the hits apart and the player alive.
    model->SetHp(1000);
    client.Get<IBarrelsFactory>()
        ->CreateBarrel(client.Me()->Position() + kUp * distance, 1)
        ->Explode(client.Me()->Id());
    EXPECT_EQ(1000 - model->Hp(), damage) << distance;
  }
}

}  // namespace

}  // namespace ringfall
