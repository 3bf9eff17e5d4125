/*
 * Turns wanted directions and points into touches on the driver's screen. The stick finger and the
 * aim finger are independent, and each is an optional id that is empty while that finger is up.
 * The first call to walk or turn only puts its finger down, and later calls move it, so callers
 * repeat them with a driver step in between. The sight and the player's facing are read afresh
 * each time, so what one turn leaves over is picked up by the next.
 */
#include "drive/thumbs.h"

#include "core/stick/stick_controller.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/hud/cameras/camera_switcher_builder.h"
#include "game/hud/input/input_controller.h"
#include "kestrel/render/camera.h"
#include "kestrel/ui/ui.h"

namespace ringfall::drive {
namespace {

constexpr const char* kStick = "HUD/MoveStick";
// A fraction of the screen, inside the aim zone, where no layout has a button.
constexpr Vec2 kAimStart{0.6f, 0.6f};
constexpr float kMaxTurnDegrees = 20;

// To the right and upward.
Vec2 TurnBetween(const Vec3& from, const Vec3& to) {
  // The pitch is a difference of angles from the vertical: from level, at 90 degrees, to a target
  // at 60 gives +30, which is upward.
  return {SignedAngle(Flat(from), Flat(to), kUp), Angle(from, kUp) - Angle(to, kUp)};
}

}  // namespace

Thumbs::~Thumbs() {
  Stand();
  if (_aimFinger) {
    _driver.LiftFinger(*_aimFinger);
  }
}

std::shared_ptr<game::ICharacter> Thumbs::Player() const {
  Container& scene = _driver.SceneContainer();
  return scene.Has<game::ICharactersStorage>()
             ? scene.Resolve<game::ICharactersStorage>()->GetLocalCharacter()
             : nullptr;
}

bool Thumbs::HaveControl() const {
  const auto player = Player();
  // The null test has to come first. Walk and AimAt use the player without a test, so callers ask
  // this before them.
  if (!player || !player->Model()->IsLive() || !_driver.IsPressable(kStick)) {
    return false;
  }
  const auto input = _driver.SceneContainer().Resolve<game::IInputController>();
  return !dynamic_cast<game::InputController&>(*input).IsInputLocked();
}

void Thumbs::Walk(const Vec3& direction) {
  if (!_stickFinger) {
    _stickCenter = _driver.PlaceOf(kStick);
    _stickFinger = _driver.FingerDown(_stickCenter);
    return;
  }
  // The stick is relative to the avatar: if it faces the wanted way already, the local direction
  // is +z and the stick goes to +y. Normalizing makes each push a full one.
  const Vec3 local = Player()->AvatarTransformPoints()->Object().ToLocalDirection(direction);
  const Vec2 deflection = Normalized(Vec2(local.x, local.z)) * core::StickController::MovementRange;
  _driver.MoveFinger(*_stickFinger, _stickCenter + deflection);
}

void Thumbs::Stand() {
  // The id is cleared as it is taken, so a second call, such as the destructor's, lifts nothing.
  if (const auto finger = std::exchange(_stickFinger, std::nullopt)) {
    _driver.LiftFinger(*finger);
  }
}

float Thumbs::Face(const Vec3& direction) {
  _driver.Engine();
  return Turn(TurnBetween(Camera::Main().Object().Forward(), direction));
}

float Thumbs::AimAt(const Vec3& point, float share) {
  using Cameras = game::CameraControllerSwitcherBuilder;
  const bool isBehind =
      Player()->CameraControllerType() == game::ECameraControllerType::ThirdPerson;
  const Ray sight = Camera::Main().ViewportToRay(isBehind ? Cameras::ThirdPersonViewportShot
                                                          : Cameras::FirstPersonViewportShot);
  // Turning swings a trailing camera round the player, so the sight line pivots there.
  const float toPlayer = glm::dot(Player()->Position() - sight.Origin, sight.Direction);
  // In first person the pivot is the ray's own origin, hence the 0.
  return Turn(TurnBetween(sight.Direction, point - sight.PointAt(isBehind ? toPlayer : 0)), share);
}

float Thumbs::Turn(Vec2 degrees, float share) {
  const Vec2 screen = Ui::ScreenSize();
  if (!_aimFinger) {
    _aimPosition = kAimStart * screen;
    _aimFinger = _driver.FingerDown(_aimPosition);
    // Nothing has turned yet, so the caller is told the whole angle and knows to go on.
    return Length(degrees);
  }
  const float sensitivity = _driver.SceneContainer().Resolve<game::IInputController>()->Sensetive();
  // With 50 degrees left and a share of 0.6 the turn would be 30 and is cut to 20; at a
  // sensitivity of 2 the finger moves by 10. The cut is on the vector's length, so the direction
  // stays.
  _aimPosition += ClampLength(degrees * share, kMaxTurnDegrees) / sensitivity;
  // Clamping changes only a position outside the screen, so equality means inside. A finger that
  // would leave is lifted instead, and the next call puts it down at the start again.
  if (_aimPosition == glm::clamp(_aimPosition, Vec2(0), screen)) {
    _driver.MoveFinger(*_aimFinger, _aimPosition);
  } else {
    _driver.LiftFinger(*std::exchange(_aimFinger, std::nullopt));
  }
  return Length(degrees);
}

}  // namespace ringfall::drive
