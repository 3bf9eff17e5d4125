/*
 * Plays the game in a real window, with xdotool sending the keys and the mouse, so that the way
 * from the window system into Input is tested as well. Each action is sent, the game is stepped,
 * and the test then waits until the game's own state shows the effect. Two tests carry a key over
 * the change from hub to match, and the third goes through the controls in one long session where
 * each part builds on the last. It needs xdotool and an X display.
 */
#include "drive/screen_reading.h"
#include "drive/walking.h"
#include "game/hud/cameras/camera_switcher_builder.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/magazine/magazine.h"
#include "kestrel/input/input.h"
#include "testing/hub_test.h"

namespace ringfall {
namespace {

using enum game::ECameraControllerType;

// The view turns 0.12 degrees for each pixel, so 12 degrees take 100 pixels.
constexpr float kMousePixelsPerDegree = 1 / 0.12f;

// Keys and mouse come from the X server. The game's clock is stepped, so a slow machine changes
// nothing; every action waits for its effect.
class DesktopPlayTest : public HubTest {
 protected:
  DesktopPlayTest() : HubTest({.Engine = {.Title = "DesktopPlay", .Display = EDisplay::Window}}) {}

  void Send(const std::string& action) {
    // A failed ASSERT leaves only this function. The test goes on, marked as failed.
    ASSERT_EQ(std::system(("xdotool " + action).c_str()), 0) << action;
    _driver.Step();
  }

  void Await(std::string_view what, const std::function<bool()>& isDone) {
    _driver.WaitUntil(isDone, what, 10);
  }

  // Like a hand: by most of what is left, and then looking again.
  void AimAt(const Vec3& point) {
    for (int attempt = 0; attempt < 8; ++attempt) {
      const Ray sight = Camera::Main().ViewportToRay(
          game::CameraControllerSwitcherBuilder::ThirdPersonViewportShot);
      // The third-person camera stands away from the player, so the wanted direction is measured
      // from the point of the sight line level with the player, not from the camera.
      const float toPlayer = glm::dot(Player()->Position() - sight.Origin, sight.Direction);
      const Vec3 wanted = point - sight.PointAt(toPlayer);
      // The first angle is the turn to the side. The second is positive when the point lies lower
      // than the sight, which matches a mouse whose y grows downwards.
      const Vec2 degrees(SignedAngle(Flat(sight.Direction), Flat(wanted), kUp),
                         Angle(wanted, kUp) - Angle(sight.Direction, kUp));
      // For 10 degrees off, this moves by 8, or 66 whole pixels, and leaves about 2 for the next
      // attempt. The clamp limits one move to 30 degrees.
      const glm::ivec2 pixels(glm::clamp(degrees * 0.8f, -30.0f, 30.0f) * kMousePixelsPerDegree);
      // The "--" keeps xdotool from taking a negative number for an option.
      Send(fmt::format("mousemove_relative -- {} {}", pixels.x, pixels.y));
      // One more frame, beyond the one in Send(), before the sight is measured again.
      _driver.Step();
    }
  }

  // Walks into the Deathmatch gate with D held, and lets go of it there unless `keepsHolding`.
  // Returns how far the player then walks in the match in two seconds.
  float WalkIntoAMatchHoldingD(bool keepsHolding) {
    // Waits for the window and then for its focus, without which the keys would go elsewhere. The
    // name is the title given in the constructor.
    Send("search --sync --name DesktopPlay windowfocus --sync");
    WaitForControl();
    Send("keydown d");
    drive::WalkTo(_driver, "GameDeathmatch");
    if (!keepsHolding) {
      Send("keyup d");
    }
    _driver.WaitScene("Game");
    WaitForControl();
    // Taken only once the player has control, and compared without height, so that falling does
    // not count as walking.
    const Vec3 start = Player()->Position();
    _driver.Wait(2);
    const float walked = Length(Flat(Player()->Position() - start));
    // The X server would keep the key down after the test. If it is up already, this changes
    // nothing.
    Send("keyup d");
    return walked;
  }
};

TEST_F(DesktopPlayTest, AKeyLetGoOfInTheHubStaysUpInTheMatch) {
  EXPECT_LT(WalkIntoAMatchHoldingD(false), 0.2f);
}

TEST_F(DesktopPlayTest, AKeyHeldFromTheHubIntoTheMatchWalksThere) {
  EXPECT_GT(WalkIntoAMatchHoldingD(true), 3);
}

TEST_F(DesktopPlayTest, TheHubIsPlayedWithKeysAndMouse) {
  Send("search --sync --name DesktopPlay windowfocus --sync");
  WaitForControl();
  ASSERT_TRUE(Input::Current().IsPointerCaptured());

  const Vec3 stand = drive::FindInWorld("WeaponPoints/Weapon3")->Position();
  AimAt(stand);
  Send("keydown w");
  Await("the stand", [&] { return Length(Flat(stand - Player()->Position())) < 2.2f; });
  Send("keyup w");
  AimAt(stand);
  _driver.WaitVisible("ActionButton", 1);
  Send("key e");
  // Having a magazine tells a firearm from the fists, and the second condition waits until it can
  // fire.
  Await("a firearm", [&] { return Weapon()->WeaponMagazine() && Weapon()->GetShootAvailable(); });

  const auto magazine = Weapon()->WeaponMagazine();
  const int stock = magazine->TotalBulletCount();
  // Held until the shot is seen, so that no length of press has to be guessed.
  Send("mousedown 1");
  Await("a shot", [&] { return magazine->TotalBulletCount() < stock; });
  _driver.Screenshot("third_person.png");
  Send("mouseup 1");
  Send("key r");
  Await("a reload", [&] { return magazine->IsReloading(); });

  const float ground = Player()->Position().y;
  Send("key space");
  Await("a jump", [&] { return Player()->Position().y > ground + 0.4f; });
  Send("key v");
  Await("first person", [&] { return Player()->CameraControllerType() == FirstPerson; });
  // The reload goes on during the jump and the change of camera; the sights are tried only after
  // it.
  Await("the reload's end", [&] { return !magazine->IsReloading(); });
  _driver.Screenshot("first_person.png");
  Send("click 3");
  Await("the sights", [&] { return Weapon()->AimBehavior()->AimState(); });
  Send("key 3");
  Await("the fists", [&] { return !Weapon()->WeaponMagazine(); });

  // The free pointer is a finger.
  Send("keydown alt");
  Await("a free pointer", [] { return !Input::Current().IsPointerCaptured(); });
  _driver.Step();
  const glm::ivec2 button(_driver.PlaceOf("SwitchCameraButton"));
  // The game counts y from the bottom and X from the top of a window 720 high, so 100 becomes 620.
  // The position is on the screen, not in the window, so the window must fill the screen's top
  // left corner.
  Send(fmt::format("mousemove {} {} click 1", button.x, 720 - button.y));
  Await("third person", [&] { return Player()->CameraControllerType() == ThirdPerson; });
  // Noted while the pointer is still free, because capturing it may move it, and that jump must
  // not pass for a movement of the mouse. The wait below gives such a turn time to show.
  const float yaw = Yaw();
  Send("keyup alt");
  Await("a captured pointer", [] { return Input::Current().IsPointerCaptured(); });
  _driver.Wait(0.2f);
  EXPECT_NEAR(Yaw(), yaw, 1) << "Capturing the pointer must not turn the view";
}

}  // namespace
}  // namespace ringfall
