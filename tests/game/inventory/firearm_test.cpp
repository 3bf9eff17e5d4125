/*
 * Tests firearms from the stock of rounds to the scope. Weapons of one calibre draw on a shared
 * stock in the inventory, and a shot takes a round from it, launches pooled bullets and sends a
 * network call per bullet, which a copy can replay. The clip, the reload and the cooldown decide
 * when the next shot is available, so tests wait for that state. Spread, lead time and aiming are
 * checked against the weapon in hand.
 */
#include "core/providers/time_provider.h"
#include "game/characters/network/shot_lead.h"
#include "game/hud/cameras/camera_switcher.h"
#include "game/hud/input/input_controller.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/bullets/bullet.h"
#include "game/inventory/dispersion/dispersion.h"
#include "kestrel/render/camera.h"
#include "testing/armory_test.h"

namespace ringfall::game {
namespace {

class FirearmTest : public ArmoryTest {
 protected:
  // The clip first, then the whole stock of the calibre, which includes the rounds in the clip.
  static std::pair<int, int> Rounds(const std::shared_ptr<IWeapon>& weapon) {
    return {weapon->WeaponMagazine()->BulletCount(), weapon->WeaponMagazine()->TotalBulletCount()};
  }
  void Fire(IWeapon& weapon, int shots) {
    while (shots-- > 0) {
      // A failed ASSERT_TRUE leaves only this helper; the calling test is marked as failed but
      // goes on.
      ASSERT_TRUE(StepUntil([&] { return weapon.GetShootAvailable(); }));
      weapon.ShotToCameraDirection();
    }
  }

  const PlayerPtr _player = AddPlayer(1);
};

TEST_F(FirearmTest, WeaponsOfOneCalibreShareAStockThatSpansItems) {
  GiveAmmo(_player, "5.56mm", 10);
  const auto first = Arm(_player, "SCARb", 30), second = Give(_player, "SCARb");
  // The stock is 10 + 30 = 40, of which the clip holds 30.
  EXPECT_EQ(Rounds(second), std::pair(30, 40));
  EXPECT_TRUE(second->WeaponMagazine()->IsReloading());
  first->WeaponMagazine()->Reload();
  Fire(*first, 15);
  EXPECT_EQ(Rounds(first), std::pair(15, 25));
  // The 15 shots of the first rifle leave 25 in the stock, so the second one's clip of 30 shrinks
  // to 25 although it never fired.
  EXPECT_EQ(Rounds(second), std::pair(25, 25));
  // The shots used up one ammo item and went on into the other, which alone remains.
  EXPECT_EQ(_player->Inventory()->Ammos()->ItemsCount(), 1);

  _player->Die();
  // Dying ends the reload and fills the clip with all that the stock has.
  EXPECT_EQ(Rounds(first), std::pair(25, 25));
  EXPECT_FALSE(first->WeaponMagazine()->IsReloading());
}

TEST_F(FirearmTest, AnEmptyClipFiresNothingAndReloadsOnce) {
  for (const bool byButton : {false, true}) {
    const auto pistol = Arm(_player, "M1911", 11);
    // The second round starts its count of reload calls afresh.
    _wires[1].Calls.clear();
    Fire(*pistol, 8);
    if (byButton) {
      // The empty clip reloads by itself, so this request must not lead to a second call.
      pistol->WeaponMagazine()->Reload();
    }
    StepUntil([&] { return pistol->GetShootAvailable(); });
    EXPECT_EQ(Rounds(pistol), std::pair(3, 3));
    EXPECT_EQ(_wires[1].Calls["OnPlayerReload"].size(), 1u);
    Fire(*pistol, 3);
    StepSeconds(3);
    EXPECT_FALSE(pistol->GetShootAvailable());
    _player->Inventory()->Weapons()->RemoveAll();
  }
}

// Copies stand ahead of their owners by the flight of the player's bullets, also before the firearm
// in hand has fired.
TEST_F(FirearmTest, TheLeadTakesTheSpeedOfTheFirearmTakenUp) {
  // Takes a bullet from the pool only to read its speed, and returns it so that none stays in use.
  const auto speedOf = [this](const std::string& calibre) {
    const auto bullet = Get<IBulletFactory>()->CreateBullet(calibre);
    const float speed = bullet->Speed();
    bullet->Despawn();
    return speed;
  };
  const Vec3 ahead = Camera::Main().Object().Position() + Camera::Main().Object().Forward() * 34.f;
  const auto rifle = Arm(_player, "AK47", 30);
  Fire(*rifle, 1);
  // From the muzzle, where the shot left the firearm, ahead of the camera.
  const float metres = ShotTime(ahead) * speedOf("7.62mm");
  EXPECT_GT(metres, 32);
  EXPECT_LT(metres, 34);

  Arm(_player, "M82A1", 5);
  // The new firearm has not fired, yet the time already follows its bullet's speed over the same
  // distance.
  EXPECT_NEAR(ShotTime(ahead), metres / speedOf("0.50BMG"), 1e-4f);
  _player->WeaponsContainer()->SetCurrentWeapon(rifle);
  EXPECT_NEAR(ShotTime(ahead), metres / speedOf("7.62mm"), 1e-4f);

  // Only this client's own player's firearms count.
  const auto copy = AddCopy(2, {0, 0, 20});
  copy->WeaponsContainer()->SetCurrentWeapon(Give(copy, "MP5"));
  EXPECT_NEAR(ShotTime(ahead), metres / speedOf("7.62mm"), 1e-4f);
}

TEST_F(FirearmTest, AHugeStockDoesNotOverflow) {
  GiveAmmo(_player, "9mm", INT_MAX);
  // The two amounts add up to twice INT_MAX; the stock stops at INT_MAX and does not wrap to a
  // negative number.
  EXPECT_EQ(Rounds(Arm(_player, "MP5", INT_MAX)), std::pair(30, INT_MAX));
}

TEST_F(FirearmTest, EachPelletIsOneCallAndOneReplayedBullet) {
  const auto shotgun = Arm(_player, "BenelliM4", 20);
  shotgun->ShotToCameraDirection();
  // Eight pellets cost one round: 20 becomes 19.
  EXPECT_EQ(Rounds(shotgun), std::pair(6, 19));
  EXPECT_FALSE(shotgun->GetShootAvailable());
  EXPECT_EQ(InUse("12mm"), 8);
  StepSeconds(1);
  EXPECT_EQ(InUse("12mm"), 0);

  const auto replay = AddCopy(1)->WeaponsContainer()->CurrentWeapon();
  // The recorded arguments are the origin, the direction and the time of a pellet, handed to the
  // copy as a peer would receive them.
  for (const auto& call : _wires[1].Calls["OnWeaponShot"]) {
    replay->NetworkShot(call[0].Or(Vec3()), call[1].Or(Vec3()), call[2].Or(0.0));
  }
  // An origin that is not a number, a direction without length and an endless time are each
  // dropped, so the count stays at the 8 replayed pellets.
  replay->NetworkShot(Vec3(NAN), kForward, 0);
  replay->NetworkShot(kUp, Vec3(0), 0);
  replay->NetworkShot(kUp, kForward, INFINITY);
  EXPECT_EQ(InUse("12mm"), 8);
}

TEST_F(FirearmTest, TheSpreadGrowsInABurstAndFallsBackAtRest) {
  TimeSmoothDipersion spread(Get<core::IKestrelEventMediator>(), Get<core::IKestrelTimeProvider>());
  EXPECT_THROWS_TEXT(spread.Shoot(), "Error. Need set WeaponData");
  spread.SetWeaponData(
      std::make_shared<WeaponData>(WeaponData{.Cooldown = 0.1f, .Dispersion = 0.05f}));
  StepSeconds(1);
  // The first shot is exact. Each further one in the burst adds a quarter, up to 1, where the
  // factor stays.
  for (const float factor : {0.f, 0.25f, 0.5f, 0.75f, 1.f, 1.f}) {
    spread.Shoot();
    EXPECT_FLOAT_EQ(spread.Factor(), factor);
    const Vec3 offset = glm::abs(spread.CalculateDispersion());
    EXPECT_LE(std::max({offset.x, offset.y, offset.z}), 0.05f * factor);
    StepFrames(3);
  }
  StepSeconds(0.55f);
  EXPECT_NEAR(spread.Factor(), 0.5f, 2 * kFrame);
}

TEST_F(FirearmTest, TheScopeComesDownForAReloadAndRestoresWhatItChanged) {
  const auto cameras = Get<ICameraControllerSwitcher>();
  const auto input = Get<IInputController>();
  // Set beforehand, so that the scope has a known camera to go back to.
  cameras->SetCameraController(ECameraControllerType::ThirdPerson);
  const auto rifle = Arm(_player, "M24", 20);
  rifle->AimBehavior()->StartAim();
  EXPECT_EQ(cameras->CurrentType(), ECameraControllerType::FirstPerson);
  EXPECT_FLOAT_EQ(input->Sensetive(), 0.048f);
  EXPECT_TRUE(_shown[EHudControllerElement::SniperScope] && !rifle->Visible());

  rifle->ShotToCameraDirection();
  rifle->WeaponMagazine()->Reload();
  // Aiming during a reload does not raise the scope at once, but the wish is kept: the aim returns
  // by itself when the reload is done.
  rifle->AimBehavior()->StartAim();
  EXPECT_FALSE(_shown[EHudControllerElement::SniperScope]);
  EXPECT_TRUE(StepUntil([&] { return rifle->AimBehavior()->AimState(); }));

  // Changing the weapon ends the aim, which has to give back both the camera and the sensitivity,
  // 0.048 going back to 0.3.
  _player->WeaponsContainer()->SetCurrentWeapon(Give(_player, "M82A1"));
  EXPECT_EQ(cameras->CurrentType(), ECameraControllerType::ThirdPerson);
  EXPECT_FLOAT_EQ(input->Sensetive(), 0.3f);
}

}  // namespace
}  // namespace ringfall::game
