/*
 * Plays the hub, and a match entered from it, through keys, fingers and the mouse, and checks what
 * the player, the camera and the HUD make of them. Most tests wait for control first, then post
 * input and let the driver run frames, since input shows its effect only as the game steps.
 * Movement is judged by Pace, which itself lets a second go by, so its calls are also steps in a
 * test's timeline.
 */
#include "core/navigation/scene_navigation.h"
#include "drive/walking.h"
#include "game/hud/cameras/camera_switcher.h"
#include "game/hud/input/input_controller.h"
#include "kestrel/input/input.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/ui/rect_transform.h"
#include "lobby/place_triggers/place_trigger.h"
#include "services/network/connection/connector.h"
#include "testing/hub_test.h"

namespace ringfall {
namespace {

using enum game::ECameraControllerType;

class HubControlsTest : public HubTest {
 protected:
  // Metres walked in the next second.
  float Pace() {
    // The straight distance between two points one second apart, so it reads as metres per second;
    // a player who turns back on the way scores less than he walked.
    const Vec3 start = Player()->Position();
    _driver.Wait(1);
    return Length(Flat(Player()->Position() - start));
  }

  // Walks into the Deathmatch gate while the window says that D went down and never that it went
  // up. Then, in the match, the keyboard repeats D if it still holds it, or says nothing more of
  // it if the window missed its release. Returns the match's pace.
  float WalkIntoAMatchWithD(bool isStillHeld) {
    WaitForControl();
    _driver.Engine();
    // Posted as a bare press, with no release after it, so the key is still down when the scene
    // changes.
    Input::Current().PostKey(EKey::D, true);
    drive::WalkTo(_driver, "GameDeathmatch");
    _driver.WaitScene("Game");
    if (isStillHeld) {
      Input::Current().PostKey(EKey::D, true);
    }
    WaitForControl();
    return Pace();
  }
};

TEST_F(HubControlsTest, AKeyWhoseReleaseWasMissedDoesNotWalkOnInTheMatch) {
  EXPECT_LT(WalkIntoAMatchWithD(false), 0.1f);
}

TEST_F(HubControlsTest, AKeyHeldFromTheHubIntoTheMatchWalksThere) {
  EXPECT_GT(WalkIntoAMatchWithD(true), 3);
}

TEST_F(HubControlsTest, TheIntroHidesTheHudAndEndsInThirdPersonWithinTwoAndAHalfSeconds) {
  _driver.Step();
  EXPECT_FALSE(_driver.IsVisible("HUD"));
  // The limit is the point of the test: an intro longer than 2.5 seconds runs into it.
  _driver.WaitVisible("HUD", 2.5f);
  _driver.Step();
  EXPECT_EQ(Player()->CameraControllerType(), ThirdPerson);
  EXPECT_EQ(Weapon(), Player()->WeaponsContainer()->DefaultWeapon());
  EXPECT_TRUE(_driver.IsPressable("FistAttackButton"));
  for (const char* hidden : {"ShotButton", "InventoryButton", "AirdropButton", "SniperScope"}) {
    EXPECT_FALSE(_driver.IsVisible(hidden)) << hidden;
  }
}

TEST_F(HubControlsTest, ThreeFingersMoveAimAndFireAtOnce) {
  drive::WalkTo(_driver, "WeaponPoints/Weapon3");
  _driver.Tap("ActionButton");
  _driver.WaitUntil([&] { return Weapon()->GetShootAvailable(); }, "the weapon");
  int shots = 0;
  // The handler refers to a local of this test, so it has to be removed before the test returns.
  Weapon()->OnShot.Add(this, [&] { ++shots; });
  const float yaw = Yaw();

  const Vec2 stick = _driver.PlaceOf("MoveStick"), aim(700, 500);
  const int left = _driver.FingerDown(stick), right = _driver.FingerDown(aim);
  _driver.FingerDown(_driver.PlaceOf("ShotButton"));
  _driver.Step();
  _driver.MoveFinger(left, stick - Vec2(0, 30));
  // 100 pixels turn the view by 30 degrees, 0.3 a pixel. The finger then stays down and still, so
  // the yaw has not moved on when it is read after Pace.
  _driver.MoveFinger(right, aim + Vec2(100, 0));
  _driver.Wait(0.2f);
  EXPECT_GT(Pace(), 3) << "A slight deflection is full speed";
  EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 30, 0.5);
  EXPECT_GT(shots, 0);
  Weapon()->OnShot.RemoveAll(this);
}

TEST_F(HubControlsTest, AutoRunSurvivesAnInputLockAndEndsWithTheNextTouch) {
  WaitForControl();
  // Two taps start the run. The lock only suspends it, as the pace returns with no new touch, and
  // a third tap ends it.
  _driver.Tap("MoveStick");
  _driver.Tap("MoveStick");
  EXPECT_GT(Pace(), 4);
  Get<game::IInputController>()->SetInputLockState(true);
  EXPECT_LT(Pace(), 0.3);
  Get<game::IInputController>()->SetInputLockState(false);
  EXPECT_GT(Pace(), 4);
  _driver.Tap("MoveStick");
  EXPECT_LT(Pace(), 0.3);
}

TEST_F(HubControlsTest, TheViewFollowsTheMouseAtOnceAndGlidesWhileWalking) {
  WaitForControl();
  Input::Current().PostKey(EKey::W, true);
  _driver.Wait(0.3f);
  // The 0.3 seconds before let the walk reach its full 5 metres a second. Each frame is measured
  // alone, so a camera that stutters but keeps up on average fails.
  for (int frame = 0; frame < 12; ++frame) {
    const Vec3 before = Eye().Position();
    _driver.Step();
    EXPECT_NEAR(Distance(before, Eye().Position()), 5 * drive::Driver::kFrameSeconds, 0.01);
  }
  // 50 units turn the view by 6 degrees within the same frame; a smoothed view would lag behind in
  // the first.
  for (int frame = 0; frame < 6; ++frame) {
    const float yaw = Yaw();
    Input::Current().PostMouseMove({}, {50, 0});
    _driver.Step();
    EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 6, 0.01);
  }

  // W is still down and its release is never posted, so only the loss of focus can stop the walk.
  Input::Current().PostFocus(false);
  _driver.Step();
  EXPECT_LT(Pace(), 0.3) << "Losing the focus lets go of the keys";
}

TEST_F(HubControlsTest, EachViewHasItsCrosshairAndClipPlanes) {
  WaitForControl();
  const auto crosshair = [] {
    return Scenes::Current().FindObject("Crosshire")->Require<RectTransform>().ScreenPosition().x;
  };
  // 0.455 of 1280 is 582.4 pixels, left of the middle at 640, where the first-person view has it.
  EXPECT_NEAR(crosshair(), 0.455 * 1280, 0.1);
  EXPECT_EQ(Camera::Main().FarClip(), 1200);

  _driver.PressKey(EKey::V);
  // Asked for after V, and the player has to stay in first person all the same.
  Get<game::ICameraControllerSwitcher>()->SetCameraController(Dialogues);
  EXPECT_EQ(Player()->CameraControllerType(), FirstPerson);
  EXPECT_NEAR(crosshair(), 640, 0.1);
  EXPECT_EQ(Camera::Main().FarClip(), 350);
}

TEST_F(HubControlsTest, AZoneReportsThePlayerOnce) {
  WaitForControl();
  const auto zones = Get<lobby::IBasePlaceTriggerController>();
  // Only this test listens, so that no window takes the controls away.
  zones->Dispose();
  std::vector<bool> reports;
  zones->Subscribe(lobby::EBasePlaceTrigger::Rank, {this, [&](bool in) { reports.push_back(in); }});
  // The way to the shop leads out of the first zone, which gives the false. Comparing the whole
  // list also rules out a report for each frame spent inside.
  for (const char* goal : {"Rank", "ShopSkins"}) {
    drive::WalkTo(_driver, goal);
  }
  EXPECT_EQ(reports, std::vector({true, false}));
  EXPECT_EQ(zones->CurrentPlaceTrigger(), lobby::EBasePlaceTrigger::ShopSkins);
}

TEST_F(HubControlsTest, AHubEnteredOfflineConnectsAndLeavesNothingOfTheLastOne) {
  drive::WalkTo(_driver, "WeaponPoints/Weapon3");
  _driver.Tap("ActionButton");
  // Weak pointers, so the test itself keeps none of these alive while it waits for them to go.
  const std::weak_ptr<void> leftovers[] = {Player(), Weapon(), Get<game::IInputController>(),
                                           Get<game::ICameraControllerSwitcher>()};
  // Before the load, so that the new hub starts without a connection and has to make its own.
  Get<services::INetworkConnector>()->Disconnect();
  Get<core::INavigation>()->LoadSceneAsync(core::ESceneType::Base);
  _driver.WaitScene("Base");
  _driver.WaitUntil([&] { return Get<services::INetworkConnector>()->JoinedInLobby(); },
                    "the lobby");
  WaitForControl();
  for (const auto& leftover : leftovers) {
    // The pointer difference prints the index: 0 is the player, 1 the weapon, 2 the input and 3
    // the camera switcher.
    EXPECT_TRUE(leftover.expired()) << &leftover - leftovers;
  }
}

}  // namespace
}  // namespace ringfall
