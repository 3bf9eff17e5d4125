/*
 * Follows the main camera's pitch and field of view through view changes, aiming, death and the
 * end of a match. The tests press real keys and buttons and then read the camera: 60 is the wide
 * view, and Aim demands less than 36. Take comes before Aim, because it waits until the new weapon
 * can shoot.
 */
#include "drive/thumbs.h"
#include "game/characters/character.h"
#include "game/characters/model/character_model.h"
#include "game/inventory/inventory.h"
#include "game/inventory/weapons/weapon.h"
#include "kestrel/input/input.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"
#include "testing/match_test.h"

namespace ringfall::game {
namespace {

using enum ECameraControllerType;

// What the camera does as the player changes views and weapons, in a match of half a minute.
class Aiming : public testing::Test {
 protected:
  Aiming() { WaitUntilPlaying(_driver); }

  std::shared_ptr<ICharacter> Player() { return drive::Thumbs(_driver).Player(); }
  // Signed degrees from level: an Euler angle of 350 reads as -10, so slight tilts up and down
  // compare as near each other.
  static float Pitch() { return DeltaAngle(0, Camera::Main().Object().EulerAngles().x); }
  static float Zoom() { return Camera::Main().FieldOfView(); }

  void Take(const std::string& key) {
    const auto weapon =
        _driver.SceneContainer().Resolve<IWeaponFactory>()->CreateWeapon(key, Player());
    Player()->Inventory()->Weapons()->RemoveAll();
    Player()->Inventory()->Weapons()->Push(weapon);
    _driver.WaitUntil([&] { return weapon->GetShootAvailable(); }, "the weapon", 10);
  }

  void Aim() {
    _driver.Tap("AimButton");
    _driver.Wait(1);
    // A failed ASSERT here returns from Aim alone; the test that called it goes on, though marked
    // as failed.
    ASSERT_LT(Zoom(), 36);
  }

  void LookDown(float pixels) {
    Input::Current().PostMouseMove({}, {0, -pixels});
    _driver.Step();
  }

  drive::Driver _driver{DeathmatchOptions(30)};
};

TEST_F(Aiming, TheScopeAndTheOtherViewKeepThePitch) {
  Take("M24");
  _driver.PressKey(EKey::V);
  LookDown(100);
  const float pitch = Pitch();
  // Near level, a pitch that was reset to zero would pass the comparisons below unnoticed.
  ASSERT_GT(std::abs(pitch), 10);
  Aim();
  EXPECT_NEAR(Pitch(), pitch, 0.1);
  _driver.Tap("AimButton");
  _driver.PressKey(EKey::I);
  EXPECT_EQ(Player()->CameraControllerType(), ThirdPerson);
  EXPECT_NEAR(Pitch(), pitch, 0.1);
}

TEST_F(Aiming, AViewThatWasLeftZoomedComesBackWide) {
  Take("AK47");
  Aim();
  // The view is left while zoomed, a weapon key is pressed in the other one, and the second V
  // comes back.
  for (const EKey key : {EKey::V, EKey::Digit3, EKey::V}) {
    _driver.PressKey(key);
  }
  _driver.Wait(1);
  EXPECT_NEAR(Zoom(), 60, 0.1);
}

TEST_F(Aiming, NeitherDeathNorTheResultsAreSeenThroughTheScope) {
  Take("M24");
  Aim();
  Player()->Model()->TakeDamage(100, EHitType::Normal, EDamageType::Barrel, EWeaponType::None, -1,
                                Player()->Id());
  _driver.Wait(1);
  EXPECT_NEAR(Zoom(), 60, 0.1);

  WaitUntilPlaying(_driver);
  EXPECT_FALSE(_driver.IsVisible("SniperScope"));
  Take("M24");
  Aim();
  // The match lasts 30 seconds, so the results open within the 40 allowed, while the player is
  // still aiming.
  _driver.WaitVisible("PlayAgain", 40);
  EXPECT_NEAR(Zoom(), 60, 0.1);
}

}  // namespace
}  // namespace ringfall::game
