#include "core/pool/pools_manager.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/inventory/bullets/bullet.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "kestrel/render/camera.h"
#include "services/network/network_client.h"
#include "testing/armory_test.h"

namespace ringfall::game {
namespace {

class HitsTest : public ArmoryTest {
 protected:
  static int HpOf(const PlayerPtr& player) { return player->Model()->Hp(); }

  // From the first player, as a peer's shot that was `age` seconds under way.
  void Launch(const std::string& weaponKey, int damage, const Ray& shot, double age = 0) {
    const auto weapon = Get<IWeaponDataProvider>()->GetWeaponData(weaponKey);
    const auto bullet = Get<IBulletFactory>()->CreateBullet(weapon->BulletName);
    bullet->InitializationLogic(1, damage, weapon);
    bullet->Replay();
    bullet->InitializationView(shot.Origin, shot.Direction,
                               services::NetworkClient::ServerTime() - age);
  }

  const PlayerPtr _shooter = AddPlayer(1);
};

TEST_F(HitsTest, AShotGoesWhereTheCameraLooksAndAHeadshotCountsDouble) {
  const auto victim = AddPlayer(2, {0, 0, 30});
  const auto rifle = Arm(_shooter, "AK47", 30);
  for (const auto& [height, hp] : {std::pair(1.2f, 78), {1.68f, 34}, {2.2f, 34}}) {
    Camera::Main().Object().LookAt({0, height, 30});
    rifle->ShotToCameraDirection();
    StepSeconds(2);
    EXPECT_EQ(HpOf(victim), hp) << height;
  }
  EXPECT_EQ(InUse("7.62mm") + InUse("BloodFX"), 0);
}

TEST_F(HitsTest, ALongBarrelReachesNeitherPastAnEnemyNorThroughAWall) {
  const auto rifle = Arm(_shooter, "M82A1", 5);
  const auto near = AddPlayer(2, {0.2f, 0, 0.72f}), far = AddPlayer(3, {0, 0, 10});
  StepFrames();
  rifle->ShotToCameraDirection();
  StepSeconds(1);
  EXPECT_LT(HpOf(near), 100);

  near->Die();
  AddWall({0, 1, 0.6f}, {4, 2, 0.1f});
  StepFrames();
  rifle->ShotToCameraDirection();
  StepSeconds(1);
  EXPECT_EQ(HpOf(far), 100);
}

TEST_F(HitsTest, ALateBulletCatchesUpWithoutSkippingAnything) {
  const auto exposed = AddPlayer(2, {0, 0, 8}), covered = AddPlayer(3, {5, 0, 8});
  const auto distant = AddPlayer(4, {10, 0, 40});
  AddWall({5, 1, 5}, {2, 2, 0.1f});
  StepFrames();
  for (const float x : {0.f, 5.f, 10.f}) {
    Launch("AK47", 10, {{x, 1.2f, 2}, kForward}, 0.2);
  }
  StepFrames();
  EXPECT_EQ((std::array{HpOf(exposed), HpOf(covered), HpOf(distant)}), (std::array{90, 100, 90}));
}

// A copy of a character simulated elsewhere stands where its owner will be when the shot gets
// there. The shooter's own bullet flies on its own line, as the shot does where it is decided, and
// meets the copy as it stands when the bullet gets there: past a wall beside the line that a bullet
// carried along with the copy's steps aside would have run into. A copy put somewhere else, and a
// character whose damage is decided here, are missed once they have left the line.
TEST_F(HitsTest, AnOwnShotMeetsTheCopyOnItsOwnLine) {
  struct Case {
    const char* What;
    bool IsCopy;
    // Metres aside in each frame after the shot.
    std::vector<float> Aside;
    int Markers;
  };
  const auto rifle = Arm(_shooter, "AK47", 30);
  AddWall({1.5f, 1, 15}, {2, 2, 10});
  int id = 2;
  for (const auto& [what, isCopy, aside, expected] :
       {Case{"a copy that steps aside by a wall and back", true, {0.3f, 0.6f, 0.3f, 0}, 1},
        {"a copy put somewhere else", true, {5}, 0},
        {"a character simulated here", false, {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f}, 0}}) {
    const Vec3 mark{0, 0, 30};
    const auto target = isCopy ? AddCopy(id++, mark) : AddPlayer(id++, mark);
    int markers = 0;
    target->AvatarHittingController()->OnHit.Add(this, [&](int) { ++markers; });
    Camera::Main().Object().LookAt(mark + Vec3(0, 1.2f, 0));
    StepFrames();
    rifle->ShotToCameraDirection();
    for (const float metres : aside) {
      target->Model()->SetPosition(mark + kRight * metres, true);
      StepFrames();
    }
    StepSeconds(1);
    EXPECT_EQ(markers, expected) << what;
    target->AvatarHittingController()->OnHit.RemoveAll(this);
    target->Die();
  }
}

// The shooter aims at a copy as the last frame showed it, and a runner's copy goes on in the steps
// before the shot leaves: his own shell goes along that way too, and meets the copy that he aimed
// at.
TEST_F(HitsTest, AnOwnShellGoesAlongWithTheCopyFromWhereItWasShown) {
  const auto launcher = Arm(_shooter, "MGLMK1S", 5);
  const Vec3 shown{0, 0, 10}, gone = shown + kRight * 0.7f;
  const auto target = AddCopy(2, shown);
  int markers = 0;
  target->AvatarHittingController()->OnHit.Add(this, [&](int) { ++markers; });
  Camera::Main().Object().LookAt(shown + Vec3(0, 1.2f, 0));
  StepFrames();
  target->Model()->SetPosition(gone, true);
  target->AvatarTransformPoints()->Object().SetPosition(gone);
  launcher->ShotToCameraDirection();
  StepSeconds(1);
  EXPECT_EQ(markers, 1);
  target->AvatarHittingController()->OnHit.RemoveAll(this);
}

TEST_F(HitsTest, ASplashFallsWithDistanceAndSparesTheShooter) {
  const auto near = AddPlayer(2, {0, 0, 4.99f}), far = AddPlayer(3, {5.2f, 0, 3});
  StepFrames();
  Launch("MGLMK1S", 100, {{0, 1, 3}, -kUp});
  StepSeconds(0.5f);
  EXPECT_EQ((std::array{HpOf(_shooter), HpOf(near), HpOf(far)}), (std::array{100, 40, 100}));
}

// Fired 0.4 s ago, a shell has come 15 m, falling: it has passed the wall 10 m ahead, so it bursts
// there at once.
TEST_F(HitsTest, AReplayedShellMakesUpForItsDelayAlongItsFall) {
  const auto victim = AddPlayer(2, {0, 0, 11});
  AddWall({0, 1, 10}, {4, 2, 0.1f});
  StepFrames();
  Launch("MGLMK1S", 100, {{0, 1.5f, 0}, kForward}, 0.4);
  StepFrames(2);
  EXPECT_LT(HpOf(victim), 100);
  EXPECT_EQ(HpOf(_shooter), 100);
}

// Where a peer's shell has come by the time its message is heard, it meets the victim in full,
// not by a burst beyond.
TEST_F(HitsTest, AReplayedShellMeetsAVictimOnTheWayThatItMadeUp) {
  const auto victim = AddPlayer(2, {0, 0, 6});
  StepFrames();
  Launch("MGLMK1S", 60, {{0, 1.5f, 0}, kForward}, 0.4);
  StepFrames(2);
  EXPECT_LE(HpOf(victim), 40);
}

TEST_F(HitsTest, AMissingPoolCostsTheBulletOrTheWeaponAndNothingElse) {
  const auto pistol = Arm(_shooter, "Magnum", 6);
  core::PoolsManager::RemovePool("0.44mm");
  core::PoolsManager::RemovePool("Uzi");
  pistol->ShotToCameraDirection();
  EXPECT_EQ(CountLogged("Warning. No pool of bullets"), 1);
  EXPECT_THROWS_TEXT(Give(_shooter, "Uzi"), "Error. No pool of models");
}

TEST_F(HitsTest, FistsStrikeWhoeverInReachIsMostNearlyAhead) {
  const auto at = [](float degrees, float metres) {
    return Euler(0, degrees, 0) * kForward * metres;
  };
  const auto tooFar = AddPlayer(2, at(0, 2.81f)), tooWide = AddPlayer(3, at(-22.6f, 2));
  const auto nearer = AddPlayer(4, at(22.4f, 1.5f)), straighter = AddPlayer(5, at(16, 2.79f));
  const auto fists = _shooter->WeaponsContainer()->DefaultWeapon();
  fists->ShotToCameraDirection();
  fists->ShotToCameraDirection();
  StepSeconds(0.3f);
  EXPECT_EQ(HpOf(straighter), 100);
  StepSeconds(0.4f);
  EXPECT_EQ(std::pair(HpOf(straighter), HpOf(nearer)), std::pair(75, 100));
  EXPECT_EQ(_wires[1].Calls["OnWeaponShot"].size(), 1u);

  // This blow's target leaves before it lands.
  fists->ShotToCameraDirection();
  straighter->Dispose();
  StepSeconds(0.7f);
  fists->ShotToCameraDirection();
  StepSeconds(0.7f);
  EXPECT_EQ(HpOf(nearer), 75);
  nearer->Dispose();
  fists->ShotToCameraDirection();
  StepSeconds(0.7f);
  EXPECT_EQ(HpOf(tooFar) + HpOf(tooWide), 200);
}

TEST_F(HitsTest, FistsPassOverTheDeadToTheLivingBeside) {
  const auto corpse = AddPlayer(2, kForward * 1.5f);
  const auto enemy = AddPlayer(3, Euler(0, 15, 0) * kForward * 2.f);
  corpse->Die();
  StepFrames();
  _shooter->WeaponsContainer()->DefaultWeapon()->ShotToCameraDirection();
  StepSeconds(0.7f);
  EXPECT_EQ(HpOf(enemy), 75);
}

}  // namespace
}  // namespace ringfall::game
