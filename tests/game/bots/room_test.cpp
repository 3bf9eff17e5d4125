/*
 * Plays one Deathmatch with three whole clients and checks that what happens on one of them
 * reaches the others. Join starts a client within _party and lists it in _clients, which the
 * shared checks walk through, and Leave takes it out again. The tests act on one client, let time
 * pass and look at another, where the same character is a separate object found by its id.
 * ExpectAgreement compares the clients by their Facts. Global calls such as Scenes::Current()
 * follow the engine chosen last, so the right client has to be selected before them.
 */
#include <gmock/gmock.h>
#include "drive/thumbs.h"

#include <set>

#include "game/bots/bot_match.h"
#include "game/bots/panel/bot_manager_ui_view.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/loot/barrels/barrel.h"
#include "game/loot/barrels/barrels_storage.h"
#include "kestrel/physics/collider.h"
#include "kestrel/physics/physics.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/text.h"
#include "services/network/events/event_system.h"
#include "services/network/network_client.h"
#include "services/network/records/bot_records.h"
#include "services/network/records/record_values.h"

namespace ringfall::game {

namespace {

using drive::Driver;
using namespace services;

constexpr int kRoomSize = 10;
// Metres a second: a rifle's bullet, near enough any other's.
constexpr float kBulletSpeed = 200;

// Three whole clients in one Deathmatch. Ann is the master, and Cat joins when the fight is on.
class RoomOfThree : public testing::Test, public Listener {
 protected:
  // The order matters: Ann comes first and so is the master, and after 20 seconds there are
  // scores, deaths and weapons that Cat can only learn about on joining.
  RoomOfThree() {
    Join(_ann);
    Join(_bob);
    _ann->Wait(20);
    Join(_cat);
    _cat->Wait(1);
  }

  // Nothing hurts a player until a test says so.
  void Join(std::optional<Driver>& client) {
    app::GameOptions options = DeathmatchOptions(300, kRoomSize);
    // For the button that opens the bot panel.
    options.Developer.ConfigOverrides[core::EConfigProperty::IsDebugBuild] = 1;
    client.emplace(_party, options);
    WaitUntilPlaying(*client);
    PlayerOf(*client)->AvatarHittingController()->SetActiveTakeDamage(false);
    // Points into the optional, so it is good only until the reset in Leave.
    _clients.push_back(&*client);
  }

  void Leave(std::optional<Driver>& client) {
    client->Quit();
    // Has to come before the reset, because the address is taken through the optional, which must
    // still hold its driver.
    std::erase(_clients, &*client);
    client.reset();
  }

  // What must be the same on every client, whenever no news is on its way.
  static std::set<std::string> Facts(Driver& client) {
    // A set, so the order in which a client stores its characters makes no difference. Where
    // characters stand is left out, since a copy runs ahead of a moving bot even when no news is
    // missing.
    std::set<std::string> facts;
    for (const auto& each : ServiceOf<ICharactersStorage>(client)->GetCharacters()) {
      const auto score = each->StatisticContainer();
      facts.insert(fmt::format("{} {} alive {} with {}: {}/{}/{}", each->Id(), each->Nickname(),
                               each->Model()->IsLive(),
                               each->WeaponsContainer()->CurrentWeapon()->Name(), score->Kills(),
                               score->Deaths(), score->Assists()));
    }
    for (const auto& barrel : ServiceOf<IBarrelsStorage>(client)->GetBarrels()) {
      facts.insert(fmt::format("barrel at {} {}", barrel->Position().x, barrel->Position().z));
    }
    return facts;
  }

  // Gives late news up to 150 frames to arrive, then compares again, so that a failure lists the
  // facts that differ. The first client is the measure, so at least one must be in the room. Only
  // that one is stepped, and the step has to carry the others along.
  void ExpectAgreement() {
    Driver& first = *_clients.front();
    const auto agrees = [&](Driver* client) { return Facts(*client) == Facts(first); };
    for (int frame = 0; frame < 150 && !std::ranges::all_of(_clients, agrees); ++frame) {
      first.Step();
    }
    for (Driver* client : _clients) {
      EXPECT_THAT(Facts(*client), testing::ContainerEq(Facts(first)));
    }
  }

  static int BotKills(Driver& client) {
    int kills = 0;
    for (const auto& bot : BotsOf(client)) {
      kills += bot->StatisticContainer()->Kills();
    }
    return kills;
  }

  // Stands the players in a row, 3 m apart, on a bare floor in the sky.
  void GatherOnAStage() {
    // Each client has a world of its own, so the floor is built once in each, after Engine() has
    // selected it. In a full room Ann stands at x 0, Bob at 3 and Cat at 6.
    for (Vec3 place = kStage; Driver * client : _clients) {
      client->Engine();
      SceneObject::Create("Stage").Add<BoxCollider>(Vec3(60, 2, 60), kStage - kUp);
      PlayerOf(*client)->Model()->SetPosition(place, true);
      place.x += 3;
    }
    // Lets the others hear of the new places before a test relies on them.
    _ann->Wait(1);
  }

  // Aims at the target as the shooter sees it, and fires until the job is done.
  static void Shoot(Driver& shooter, const Vec3& point, const std::function<bool()>& isDone) {
    drive::Thumbs thumbs(shooter);
    shooter.WaitUntil([&] { return thumbs.AimAt(point) < 0.5f; }, "the aim", 5);
    // Pressed only once the aim is within 0.5, and held until isDone. That condition may read
    // another client, where the hit takes effect.
    const int finger = shooter.FingerDown(shooter.PlaceOf("ShotButton"));
    shooter.WaitUntil(isDone, "the shots to tell", 5);
    shooter.LiftFinger(finger);
  }

  inline static const Vec3 kStage{0, 300, 0};
  // Declared before the drivers, so it is built before them and destroyed after them.
  drive::Party _party;
  std::optional<Driver> _ann, _bob, _cat;
  std::vector<Driver*> _clients;
};

TEST_F(RoomOfThree, AllSeeTheSameBotsRunShootAndDie) {
  // Ten places less three players leave seven bots.
  EXPECT_EQ(BotsOf(*_cat).size(), kRoomSize - 3u);
  ExpectAgreement();

  int shots = 0, deaths = 0, strays = 0, samples = 0;
  // A late comer's copy aims only from its bot's next decision on.
  std::set<int> aiming;
  for (const auto& copy : BotsOf(*_cat)) {
    // The id is captured by value because the loop variable is gone when the event comes. The set
    // and the counters outlast the loop and are captured by reference.
    copy->AiModel()->OnChangeAimAiState.Add(this, [&, id = copy->Id()] { aiming.insert(id); });
    copy->WeaponsContainer()->OnCurrentWeaponShot.Add(this, [&] { ++shots; });
    copy->OnDie.Add(this, [&] { ++deaths; });
  }
  for (int second = 0; second < 40; ++second) {
    _ann->Wait(1);
    for (const auto& bot : BotsOf(*_ann)) {
      const auto copy = CharacterOf(*_cat, bot->Id());
      const float turn = DeltaAngle(bot->Model()->Rotation().y, copy->Model()->Rotation().y);
      // A copy stands where its bot will be once a shot of the late comer's gets there.
      const float range = Distance(PlayerOf(*_cat)->Position(), copy->Position());
      // Over 50 m a bullet takes 0.25 s, in which a bot running at 4 m/s gets 1 m further, so the
      // copy is expected 1 m ahead of it.
      const Vec3 hit = bot->Position() + bot->Model()->Velocity() * (range / kBulletSpeed);
      // One sample counts as one stray at most, whether the copy is over 1.5 m off, turned away by
      // more than 45 degrees, or both. The turn is judged only once the copy has begun to aim.
      strays += Distance(hit, copy->Position()) > 1.5f ||
                (aiming.contains(bot->Id()) && std::abs(turn) > 45);
      ++samples;
    }
  }
  EXPECT_GT(shots, 20);
  _ann->WaitUntil([&] { return deaths > 0; }, "a death");
  // Seven bots over 40 seconds make 280 samples, so up to 55 may stray.
  EXPECT_LT(strays, samples / 5);
  ExpectAgreement();
}

TEST_F(RoomOfThree, PlayersSeeEachOtherMoveTurnShootAndDie) {
  GatherOnAStage();
  const auto cat = PlayerOf(*_cat);
  const auto bob = PlayerOf(*_bob);
  {
    // In a scope of its own, so that these thumbs are gone before Shoot makes new ones for the
    // same client.
    drive::Thumbs thumbs(*_cat);
    // The comma makes every check push the stick first and then look at how far Cat has come.
    _cat->WaitUntil([&] { return thumbs.Walk(kForward), cat->Position().z > 2; }, "a walk", 3);
  }
  _cat->Wait(1);
  int shotsSeen = 0;
  // Ann only watches this fight, so the shots she counts can have reached her only as news from
  // Cat.
  CharacterOf(*_ann, cat->Id())->WeaponsContainer()->OnCurrentWeaponShot.Add(this, [&] {
    ++shotsSeen;
  });
  // Undoes what Join switched off, on Bob's own client, where his death is read below as well.
  bob->AvatarHittingController()->SetActiveTakeDamage(true);
  Shoot(*_cat, bob->Position() + kUp * 1.2f, [&] { return !bob->Model()->IsLive(); });
  _cat->Wait(0.5f);

  EXPECT_GT(shotsSeen, 2);
  for (Driver* client : _clients) {
    const auto seen = CharacterOf(*client, cat->Id());
    EXPECT_LT(Distance(seen->Position(), cat->Position()), 0.2f);
    // Flat leaves the height out, so only the turn towards Bob is compared.
    EXPECT_LT(Angle(seen->AvatarTransformPoints()->Object().Forward(),
                    Flat(bob->Position() - cat->Position())),
              10);
    EXPECT_EQ(seen->StatisticContainer()->Kills(), 1);
    EXPECT_FALSE(CharacterOf(*client, bob->Id())->Model()->IsLive());
  }
  ExpectAgreement();
}

TEST_F(RoomOfThree, TheLateComerKillsABotAndIsKilledByOne) {
  GatherOnAStage();
  const auto cat = PlayerOf(*_cat);
  const auto bot = ServiceOf<IBotManager>(*_ann)->CreateSpawnDetmatchBot(true);
  // Puts the bot 3 m in front of Cat, on the same bare floor, with nothing between them.
  Park(*bot, cat->Position() + kForward * 3.f);
  _cat->Wait(1);
  // Cat aims at her own copy of the bot, but the shooting ends only when the original on Ann's
  // client is dead.
  Shoot(*_cat, CharacterOf(*_cat, bot->Id())->Position() + kUp * 1.2f,
        [&] { return !bot->Model()->IsLive(); });
  // The kill is settled on another client, so Cat's score gets a second to follow.
  _cat->WaitUntil([&] { return cat->StatisticContainer()->Kills() == 1; }, "the kill", 1);

  _ann->WaitUntil([&] { return bot->Model()->IsLive(); }, "the respawn", 3);
  // The respawn put the bot somewhere else and set it going again, so it has to be parked anew.
  Park(*bot, cat->Position() + kForward * 3.f);
  // The bot lives in Ann's world, so its target must be Ann's copy of Cat and not the player on
  // Cat's client.
  bot->AiModel()->DecideAim(EBotAiState::AttacksTarget, CharacterOf(*_ann, cat->Id()).get());
  // Only now may Cat be hurt; until here she had to survive in order to shoot.
  cat->AvatarHittingController()->SetActiveTakeDamage(true);
  _ann->WaitUntil([&] { return bot->StatisticContainer()->Kills() == 1; }, "its revenge", 30);
  ExpectAgreement();
}

TEST_F(RoomOfThree, ABarrelThatTheLateComerShootsIsGoneForAll) {
  const auto isInTheOpen = [](const auto& barrel) {
    const Vec3 eye = barrel->Position() + kUp * 1.5f;
    return !Physics::Linecast(eye, eye + kForward * 4.f) &&
           Physics::GroundBelow(eye + kForward * 3.f, 2) && barrel->Hp() > 0;
  };
  const Barrels barrels = ServiceOf<IBarrelsStorage>(*_cat)->GetBarrels();
  const Vec3 place = (*std::ranges::find_if(barrels, isInTheOpen))->Position();
  PlayerOf(*_cat)->Model()->SetPosition(place + Vec3(0, 0.5f, 3), true);
  _cat->Wait(1);
  // The position serves as the barrel's identity across clients, as it also does in Facts.
  const auto original = ServiceOf<IBarrelsStorage>(*_ann)->GetBarrelByPosition(place);
  Shoot(*_cat, place + kUp * 0.5f, [&] { return original->Hp() <= 0; });
  _cat->Wait(4);
  for (Driver* client : _clients) {
    EXPECT_EQ(ServiceOf<IBarrelsStorage>(*client)->GetBarrelByPosition(place), nullptr);
  }
  ExpectAgreement();
}

TEST_F(RoomOfThree, TheBotsPlayOnWhenTheMasterLeaves) {
  // Makes room for the bot created next, so the count stays at seven.
  ServiceOf<IBotManager>(*_ann)->RemoveRandomBot();
  // Ann never brings this one back, as if her game had hung before she left.
  const Handle<IBot> dead = ServiceOf<IBotManager>(*_ann)->CreateSpawnDetmatchBot(true);
  Kill(*dead);
  dead->SetIsLocal(false);
  // Noted as a plain number, because it is still needed to find the copies after Ann's client is
  // gone.
  const int deadId = dead->Id();
  // Longer than the two seconds or so that a respawn takes, so a bot still dead after it is one
  // that Ann does not bring back.
  _ann->Wait(3);
  ASSERT_FALSE(CharacterOf(*_bob, deadId)->Model()->IsLive());
  Leave(_ann);

  _bob->Wait(1);
  const auto bots = BotsOf(*_bob);
  // Ten places less two players make eight: the seven bots that Bob takes over and one more for
  // Ann's place.
  EXPECT_EQ(bots.size(), kRoomSize - 2u);
  EXPECT_TRUE(std::ranges::all_of(bots, &IBot::IsLocal));
  EXPECT_GE(
      std::ranges::count_if(BotsOf(*_cat),
                            [](const auto& bot) { return Length(bot->Model()->Velocity()) > 1; }),
      3);
  // Bob has to finish what Ann left undone, and Cat has to hear of it.
  _cat->WaitUntil([&] { return CharacterOf(*_cat, deadId)->Model()->IsLive(); }, "the respawn", 2);
  // Kills from before this point must not count, so that the next wait proves the bots still fight
  // under Bob.
  const int kills = BotKills(*_cat);
  _cat->WaitUntil([&] { return BotKills(*_cat) >= kills + 3; }, "more kills");
  ExpectAgreement();

  Leave(_cat);
  _bob->Wait(1);
  EXPECT_EQ(BotsOf(*_bob).size(), kRoomSize - 1u);
}

TEST_F(RoomOfThree, OnlyTheMasterUsesTheBotPanel) {
  for (Driver* client : {&*_ann, &*_bob}) {
    client->Tap("OpenTable");
    client->Tap("BotManagerUiTab");
  }
  // Selects the engine first, since Scenes::Current() would otherwise search the panel of
  // whichever client was used last.
  const auto label = [](Driver& client) {
    client.Engine();
    return Scenes::Current().Require<BotManagerUiView>().NumberOfBotsText->GetText();
  };
  EXPECT_EQ(label(*_bob), "Number of bots :7");
  EXPECT_TRUE(_bob->IsVisible("ButtonsAreLocked"));
  EXPECT_FALSE(_bob->IsPressable("AddBot"));
  // A locked button that is pressed all the same.
  _bob->Engine();
  const auto& bobsPanel = Scenes::Current().Require<BotManagerUiView>();
  for (const auto& button : {bobsPanel.AddTenBotButton, bobsPanel.RemoveAllBotsButton}) {
    // Calls the handler directly, past the lock on the button. Had it obeyed, the seven bots would
    // have become ten or none.
    button->OnClick();
  }
  _ann->Wait(0.5f);
  EXPECT_EQ(BotsOf(*_ann).size(), 7u);

  // Within the room's places, as far as the others copy bots.
  for (const auto& [button, count] : {std::pair("RemoveTenBots", 0u),
                                      {"AddTenBots", 10u},
                                      {"RemoveBot", 9u},
                                      {"AddBot", 10u},
                                      {"RemoveTenBots", 0u},
                                      {"AddBot", 1u},
                                      {"RemoveAllBots", 0u}}) {
    // Each count builds on the one before, so the order of the pairs matters: ten off seven stops
    // at nought, ten more make ten, then one off and one on give nine and ten.
    _ann->Tap(button);
    _ann->Wait(0.5f);
    EXPECT_EQ(label(*_ann), fmt::format("Number of bots :{}", count));
    // Counted at Cat, so the copies must follow and not just Ann's label.
    EXPECT_EQ(BotsOf(*_cat).size(), count);
  }
  Leave(_ann);
  _bob->Wait(1);
  EXPECT_TRUE(_bob->IsPressable("AddBot"));
  EXPECT_FALSE(_bob->IsVisible("ButtonsAreLocked"));
}

// Reports may be overtaken by the news of a death or a spawn. One from just before either, which
// comes after it, neither brings a copy back to life without its spawn nor moves it back.
TEST_F(RoomOfThree, AReportFromBeforeADeathOrASpawnThatComesAfterItIsIgnored) {
  const auto bot = BotsOf(*_ann).front();
  const int id = bot->Id();
  const auto copy = CharacterOf(*_bob, id);
  _ann->Engine();
  const auto events = ServiceOf<INetworkEventSystem>(*_ann);
  // Speaks in the master's name, with a place and a time stamp of the test's choosing.
  const auto report = [&](const Vec3& place, double stamp) {
    events->RaiseEvent(ENetworkEvents::BotsData,
                       ToNetworkValue(std::vector<RelayUpdateBotData>{{id, 100, place, stamp}}),
                       ETargetGroup::Others);
  };
  bot->Model()->TakeDamage(bot->Model()->Hp(), EHitType::Normal, EDamageType::DeathArea,
                           EWeaponType::None, 0, id);
  _ann->WaitUntil([&] { return !copy->Model()->IsLive(); }, "the news of the death");

  // Stamped later than any report yet, and, the second, than the spawn that it follows.
  const double now = NetworkClient::ServerTime();
  report(copy->Position(), now + 0.001);
  // Leaves the report time to arrive. The copy has to stay dead in each of these frames, not just
  // at the end.
  for (int frame = 0; frame < 5; ++frame) {
    _ann->Step();
    ASSERT_FALSE(copy->Model()->IsLive());
  }
  const Vec3 spawn = copy->Position() + Vec3(20, 0, 0);
  events->RaiseEvent(ENetworkEvents::BotSpawn,
                     ToNetworkValue(RelaySpawnBotData{id, spawn, now + 0.003}),
                     ETargetGroup::Others);
  // Sent after the spawn but stamped 0.001 s before it. If it were obeyed, the copy would stand 30
  // m from the spawn point instead of within 1 m.
  report(spawn + Vec3(30, 0, 0), now + 0.002);
  // Both come in one frame, before the master's next report tells that the bot is dead still.
  _ann->WaitUntil([&] { return copy->Model()->IsLive(); }, "the spawn");
  EXPECT_LT(Distance(copy->Position(), spawn), 1);
}

TEST_F(RoomOfThree, NonsenseAndStrangersChangeNothing) {
  // Goes to the others only, so what Ann sends leaves her own game as it was, and ExpectAgreement
  // can measure Bob and Cat against it.
  const auto send = [](Driver& sender, uint8_t code, NetworkValue content) {
    ServiceOf<INetworkEventSystem>(sender)->RaiseEvent(code, std::move(content),
                                                       ETargetGroup::Others);
  };
  const int id = BotsOf(*_ann).front()->Id();
  // The bot is real but Bob is not the master, so nobody may remove it on his word.
  send(*_bob, ENetworkEvents::RemoveBot, id);
  // The first of these is the id of a bot that is already there, so adding it again must not make
  // a second one.
  for (const int badId : {id, 999, 9999, -5}) {
    send(*_ann, ENetworkEvents::AddBot, badId);
  }
  send(*_ann, ENetworkEvents::BotDie, std::string("text"));
  send(*_ann, ENetworkEvents::BotList, ToNetworkValue(std::vector<RelayStartBotData>{{.Id = 12}}));
  send(*_ann, ENetworkEvents::BotsData, ToNetworkValue(std::vector<RelayUpdateBotData>{{id, -3}}));
  for (const int badWeapon : {-1, 0, 62}) {
    // A weapon that was accepted would show up in Facts, which names the current one.
    send(*_ann, ENetworkEvents::BotChangeWeapon, ToNetworkValue(RelayWeaponBotData{id, badWeapon}));
  }
  _ann->Wait(1);
  ExpectAgreement();
}

}  // namespace

}  // namespace ringfall::game
