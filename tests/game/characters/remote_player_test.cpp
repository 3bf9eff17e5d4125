/*
 * Runs two clients on one server and checks what Bob's copy of Ann shows as she moves, shoots,
 * dies, respawns or leaves. A test changes something on Ann's client, lets Step carry it across,
 * and only then reads the copy. Some tests hand the copy a raw call or sample instead, to see bad
 * input refused. The last test needs no client: it works through the timing arithmetic of a lead.
 */
#include "game/bots/lock_target/lock_target.h"
#include "game/characters/network/player_state_stream.h"
#include "game/characters/network/relay_rpc_controller.h"
#include "game/characters/network/rpc_names.h"
#include "game/characters/network/shot_lead.h"
#include "game/characters/player/player_views_factory.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/animator/weapon_points.h"
#include "game/inventory/weapons/weapon.h"
#include "kestrel/animation/animator.h"
#include "kestrel/render/mesh_renderer.h"
#include "services/network/connection/connector.h"
#include "services/network/network_client.h"
#include "services/network/objects/model_sync.h"
#include "services/network/objects/network_view.h"
#include "services/network/properties/network_properties.h"
#include "testing/player_test.h"

namespace ringfall::game {
namespace {

using services::ERPCTargets;
using services::NetworkValues;

// Bob has joined Ann, and watches his copy of her from 10 m ahead of her.
class RemotePlayerTest : public PlayerTest {
 protected:
  RemotePlayerTest() {
    Step(0.5f);
    _bob.Spawn({0, 0, 10}, 180);
    Step(0.5f);
  }

  void Step(float seconds) {
    // The time is rounded to whole frames, and the clients take turns within each, so neither gets
    // more than one frame ahead.
    for (int frames = RoundToInt(seconds / PlayClient::kFrame); frames > 0; --frames) {
      _ann.StepFrame();
      _bob.StepFrame();
    }
  }

  IPlayer& Copy() { return *Handle(_bob.CopyOf(_ann)); }
  bool IsCopyDrawn() {
    return ObjectOf(Copy()).Child("Helmet").Require<MeshRenderer>().IsEnabled();
  }

  // The choice of `on` also chooses the sender: Ann's own player speaks as the owner, Bob's copy
  // of her as someone who is not.
  static void Call(const IPlayer& on, const char* name, NetworkValues values) {
    on.NetworkContainer()->NetworkRpcController()->RPC(name, ERPCTargets::All, std::move(values));
  }

  PlayClient _bob{*_server, "Bob"};
};

TEST_F(RemotePlayerTest, ACopyGlidesTurnsAndLeapsAfterItsOwner) {
  EXPECT_EQ(ObjectOf(Copy()).Name(), "Player_Ann");
  EXPECT_TRUE(IsCopyDrawn());
  Avatar().InputAimAxis({90, 0});
  Avatar().InputMoveAxis({0, 1});
  Step(1);
  for (int frame = 0; frame < 15; ++frame) {
    const float before = ObjectOf(Copy()).Position().x;
    Step(PlayClient::kFrame);
    EXPECT_NEAR(ObjectOf(Copy()).Position().x - before, 5 * PlayClient::kFrame, 0.1f);
  }
  EXPECT_NEAR(ObjectOf(Copy()).EulerAngles().y, 90, 1);
  EXPECT_VEC3_NEAR(Copy().Model()->ViewPosition(), 7.5f, 0, 0, 1);

  Avatar().InputMoveAxis({});
  // The way is about 37 metres, and a glide at 5 metres a second would cover 1.5 of them in 0.3
  // seconds, so the copy has to leap to pass.
  _ann.Spawn({-30, 0, 4});
  Model().SetHp(40);
  Step(0.3f);
  EXPECT_VEC3_NEAR(ObjectOf(Copy()).Position(), -30, 0, 4, 0.1f);
  EXPECT_EQ(Copy().Model()->Hp(), 40);
}

TEST_F(RemotePlayerTest, ACopyHoldsItsGunInBothHandsAndItsShotsHurtOnTheVictimsClient) {
  _ann.TakeUp("AK47");
  Step(1);
  auto& animator = ObjectOf(Copy()).Require<Animator>();
  const auto* grips = ObjectOf(Copy()).GetInChildren<WeaponHandPoints>();
  ASSERT_NE(grips, nullptr);
  animator.WhilePosed([&] {
    EXPECT_LT(Distance(animator.Bone("LeftHand").Position(), grips->LeftHandPoint->Position()),
              0.08f);
    EXPECT_LT(Distance(animator.Bone("RightHand").Position(), grips->RightHandPoint->Position()),
              0.08f);
  });

  const IPlayer& ann = _ann.Me();
  Call(ann, RpcOnWeaponShotName,
       {Vec3(0, 1.2f, 1), kForward, services::NetworkClient::ServerTime()});
  Step(1);
  // Bob stands on the shot's line, 10 metres along z. His own model and Ann's copy of him must
  // both have lost exactly one bullet's damage, so the hit counts once.
  const int hp = 100 - ann.WeaponsContainer()->CurrentWeapon()->WeaponData()->Damage;
  EXPECT_EQ(_bob.Me().Model()->Hp(), hp);
  EXPECT_EQ(_ann.CopyOf(_bob)->Model()->Hp(), hp);
}

TEST_F(RemotePlayerTest, OnlyItsOwnersWellFormedWordKillsACopy) {
  std::vector<std::string> deaths;
  const auto record = [&](EHitType hit, EDamageType damage, EWeaponType weapon, int killer, int,
                          const std::vector<int>& assists) {
    deaths.push_back(fmt::format("{} {} {} {} {}", hit, damage, weapon, killer, assists.size()));
  };
  // Both models write to one list, so the single entry at the end also shows that the owner's word
  // does not raise OnDie on both.
  Model().OnDie.Add(this, record);
  Copy().Model()->OnDie.Add(this, record);
  const int rifle = static_cast<int>(EWeaponType::Rifle);
  const NetworkValues death{rifle, 1, 2, 9, 3, std::vector{5}, -1.0};

  // Neither sender owns the copy: Bob, through his own client, and number 99, given straight to
  // the handler.
  Call(Copy(), RpcOnPlayerDieName, death);
  ObjectOf(Copy()).Require<RelayRPCController>().OnPlayerDie(rifle, 1, 2, 9, 3, {}, -1,
                                                             {.SenderNumber = 99});
  // Ann may speak for her player, but these are malformed: a hit type of 7, a last value left out,
  // and text in a number's place with the rest left out.
  Call(_ann.Me(), RpcOnPlayerDieName, {rifle, 7, 2, 9, 3, std::vector{5}, -1.0});
  Call(_ann.Me(), RpcOnPlayerDieName, {rifle, 1, 2, 9, 3, std::vector{5}});
  Call(_ann.Me(), RpcOnPlayerDieName, {rifle, "head"});
  Step(0.5f);
  EXPECT_TRUE(deaths.empty());

  Call(_ann.Me(), RpcOnPlayerDieName, death);
  Step(0.5f);
  EXPECT_EQ(deaths, std::vector<std::string>{"Headshot Barrel Rifle 9 1"});
  EXPECT_EQ(ObjectOf(Copy()).Require<Animator>().StateName(), "Die");
}

// The copy is protected as long as its owner.
TEST_F(RemotePlayerTest, AProtectedSpawnBlinksForTheOthersOnly) {
  _ann.Spawn({}, 0, true);
  int hiddenFrames = 0;
  for (int frame = 0; frame < 105; ++frame) {
    Step(PlayClient::kFrame);
    hiddenFrames += !IsCopyDrawn();
    EXPECT_TRUE(Body().Child("Body").Require<MeshRenderer>().IsEnabled());
    EXPECT_EQ(Copy().IsInvulnerability(), _ann.Me().IsInvulnerability()) << frame;
  }
  EXPECT_NEAR(hiddenFrames, 45, 5);
  EXPECT_TRUE(IsCopyDrawn());
  EXPECT_FALSE(Copy().IsInvulnerability());
}

// A believable sample, however fast, puts the copy no further ahead than a runner goes in a second.
TEST_F(RemotePlayerTest, AnImpossibleSampleIsDroppedWholeWithAWarning) {
  _bob.MakeCurrent();
  int warnings = 0;
  Log::Current().OnMessage.Add(
      this, [&](ELogLevel level, std::string_view) { warnings += level == ELogLevel::Warning; });
  const auto& stream = ObjectOf(Copy()).Require<services::RelayModelSync>();
  const Vec3 far(50, 0, 0);
  const double now = services::NetworkClient::ServerTime();
  // Each row spoils one value, and the others would show if they were applied: 7 hit points, or a
  // place 50 metres away. 3e38 is finite, but its square overflows a float. The last two stamps
  // lie 1000 seconds either side of now.
  for (const auto& [hp, armor, velocity, stamp] : {std::tuple(-1, 0, 0.f, now),
                                                   {7, -1, 0.f, now},
                                                   {7, 0, NAN, now},
                                                   {7, 0, 3e38f, now},
                                                   {7, 0, 0.f, now + 1000},
                                                   {7, 0, 0.f, now - 1000}}) {
    const int before = warnings;
    stream.Read({hp, armor, Vec3(velocity), Vec2(), far, Vec3()}, stamp);
    EXPECT_EQ(Copy().Model()->Hp(), 100);
    EXPECT_VEC3_NEAR(Copy().Position(), 0, 0, 0, 0.05f);
    EXPECT_EQ(warnings, before + 1) << hp << " " << armor << " " << velocity << " " << stamp - now;
  }

  stream.Read({7, 3, Vec3(1e5f, 0, 0), Vec2(), far, Vec3()}, now - 5);
  EXPECT_EQ(Copy().Model()->Hp(), 7);
  EXPECT_EQ(Copy().Model()->Armor(), 3);
  // The lead is held to 5 metres a second for one second, so the copy may lie from 50 to 55 on x:
  // the middle of that, with half its width and a little slack.
  EXPECT_VEC3_NEAR(Copy().Position(), 52.5f, 0, 0, 2.51f);
  Log::Current().OnMessage.RemoveAll(this);
}

TEST_F(RemotePlayerTest, StatisticsFollowTheOwnerButOnlyItsIntegers) {
  EXPECT_EQ(Copy().StatisticContainer()->PublicDanger(), 1000);
  _ann.Me().StatisticContainer()->SetKills(3);
  // Text under a number's name is ignored, so deaths stay at 0, while the kills set beside it
  // still arrive.
  _ann.Me().NetworkContainer()->NetworkPlayerProperties()->SetProperty("deaths", "many");
  Step(0.3f);
  EXPECT_EQ(Copy().StatisticContainer()->Kills(), 3);
  EXPECT_EQ(Copy().StatisticContainer()->Deaths(), 0);
}

TEST_F(RemotePlayerTest, AClientHasOnePlayerWhichGoesWhenItLeaves) {
  SceneObject& second = _ann.Get<IPlayerViewsFactory>()->CreateLocalViewNetwork("Ninja");
  Step(0.3f);
  EXPECT_EQ(_bob.Get<ICharactersStorage>()->PlayersCount(), 2);
  _ann.MakeCurrent();
  second.Destroy();
  Step(0.3f);
  EXPECT_EQ(_bob.Get<ICharactersStorage>()->PlayersCount(), 2);

  _ann.TakeUp("AK47");
  Step(0.3f);
  // Copy() would dereference a player that is gone, so a handle is kept to ask whether it still
  // lives.
  const Handle<IPlayer> copy = Copy();
  _ann.Get<services::INetworkConnector>()->Disconnect();
  Step(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(_ann.Get<ICharactersStorage>()->PlayersCount(), 0);
}

TEST_F(RemotePlayerTest, ALockLeadsItsTargetAndWobblesWithinItsRadius) {
  _ann.Spawn({0, 0, 70});
  Step(0.5f);
  Copy().Model()->SetVelocity({5, 0, 0});
  LockTarget lock(_bob.Me(), Copy(), 0);
  float widest = 0;
  // Neither client steps here, so only the lock's time runs, 3 seconds in all. Its wobble centres
  // 5 * 0.84 = 4.2 metres from the target along x, at a height of 1.6.
  for (int frame = 0; frame < 60; ++frame) {
    lock.CustomUpdate(0.05f);
    widest = std::max(widest, Distance(lock.Position(), Vec3(5 * 0.84f, 1.6f, 70)));
  }
  EXPECT_NEAR(widest, 0.58f, 0.05f);
}

TEST(ShotLead, ACopyLeadsByAgeAndShotAtALimitedSpeedAlsoAcrossTheClocksWrap) {
  // The clock wraps at 2^32 milliseconds, or 4294967.296 seconds: a stamp 0.1 before that and a
  // time 0.4 after it are 0.5 apart. A stamp half a second ahead of now also gives 0.5.
  for (const auto& [stamp, now, age] :
       {std::tuple(10.0, 10.1, 0.1f), {10.5, 10.0, 0.5f}, {4294967.196, 0.4, 0.5f}}) {
    EXPECT_NEAR(SampleAge(stamp, now).value_or(-1), age, 1e-4f) << stamp << " " << now;
  }
  EXPECT_EQ(SampleAge(0, 100), std::nullopt);
  EXPECT_EQ(SampleAge(100, 0), std::nullopt);

  for (const auto& [distance, speed, seconds] :
       {std::tuple(20.f, 200.f, 0.1f), {20, 130, 20.f / 130}, {80, 340, 80.f / 340}, {20, 0, 0}}) {
    EXPECT_FLOAT_EQ(ShotTime(distance, speed), seconds) << distance << " m " << speed;
  }

  EXPECT_VEC3_NEAR(Lead({3, 0, 4}, 0.1f), 0.3f, 0, 0.4f, 1e-4f);
  // This velocity is 5e5 long and is cut to 5 along its own direction, which makes it (3, 0, 4) as
  // above. Below, 30 seconds are cut to one.
  EXPECT_VEC3_NEAR(Lead({3e5f, 0, 4e5f}, 0.1f), 0.3f, 0, 0.4f, 1e-4f);
  EXPECT_VEC3_NEAR(Lead({5, 0, 0}, 30), 5, 0, 0, 1e-4f);
  // A copy that has run out its lead stands, and a shot at it goes along with it no more.
  EXPECT_VEC3_NEAR(LeadVelocity({3e5f, 0, 4e5f}, 0.1f), 3, 0, 4, 1e-4f);
  EXPECT_VEC3_NEAR(LeadVelocity({5, 0, 0}, 30), 0, 0, 0, 1e-4f);
}

}  // namespace
}  // namespace ringfall::game
