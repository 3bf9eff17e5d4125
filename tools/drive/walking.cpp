/*
 * Brings the player to a named object by planning the way anew at every step from where the player
 * is now. The steering happens inside the condition handed to the driver's wait, so each test of
 * that condition also turns the player and pushes the stick. Once the walk is over the stick is
 * let go, and an object that cannot be stood on is then aimed at.
 */
#include "drive/walking.h"

#include "drive/screen_reading.h"
#include "drive/thumbs.h"
#include "game/characters/character.h"
#include "kestrel/navigation/navigation.h"

namespace ringfall::drive {
namespace {

// Metres.
constexpr float kArrivalRadius = 0.35f;
constexpr float kViewingDistance = 2;
constexpr Vec3 kStandingReach{0.1f, 1.8f, 0.1f};

constexpr int kMaxAimingFrames = 45;
constexpr float kAimedDegrees = 0.5f;

bool CanStandAt(const Vec3& point) {
  const auto& surface = Navigation::Surface();
  // A scene without a navigation surface counts as walkable everywhere, and WayTowards then heads
  // straight for the goal.
  return !surface || surface->Nearest(point, kStandingReach).has_value();
}

// False once there is no further to go.
bool StepTowards(Thumbs& thumbs, const Vec3& goal) {
  const Vec3 position = thumbs.Player()->Position();
  const bool stopsShort = !CanStandAt(goal);
  // Points from the goal back to the player, so adding its unit vector to the goal gives a spot
  // one metre nearer to the player.
  const Vec3 offset = Flat(position - goal);
  // The walkable place nearest to the goal itself may lie on its far side.
  const auto way = WayTowards(position, stopsShort ? goal + Normalized(offset) : goal);
  if (!way || (stopsShort && Length(offset) < kViewingDistance)) {
    return false;
  }
  thumbs.Face(*way);
  thumbs.Walk(*way);
  return true;
}

void LookAt(Driver& driver, Thumbs& thumbs, const Vec3& point) {
  for (int frame = 0; frame < kMaxAimingFrames && thumbs.HaveControl(); ++frame) {
    // AimAt reports the angle from before its own turn, so a small value means the sight was
    // already on the point. The frame limit ends the loop for a point that the sight never settles
    // on.
    if (thumbs.AimAt(point) < kAimedDegrees) {
      return;
    }
    driver.Step();
  }
}

void Steer(Driver& driver, std::string_view object) {
  Thumbs thumbs(driver);
  driver.WaitUntil([&] { return thumbs.HaveControl(); }, "control of the player");
  const Handle<SceneObject> target = FindInWorld(object);
  if (!target) {
    throw Error("There is no object {} in the world", object);
  }
  const auto isOver = [&] {
    // The order matters: the target may go away during the walk, and StepTowards needs a player,
    // which HaveControl has just confirmed.
    return !target || !thumbs.HaveControl() || !StepTowards(thumbs, target->Position());
  };
  driver.WaitUntil(isOver, fmt::format("the player to reach {}", object));
  thumbs.Stand();
  if (target && !CanStandAt(target->Position())) {
    LookAt(driver, thumbs, target->Position());
  }
}

}  // namespace

std::optional<Vec3> WayTowards(const Vec3& from, const Vec3& to) {
  const auto& surface = Navigation::Surface();
  std::vector<Vec3> corners = surface ? surface->FindPath(from, to) : std::vector<Vec3>();
  // The first is where the walker stands, or would step onto the surface.
  for (const Vec3& corner :
       corners.size() > 1 ? std::span(corners).subspan(1) : std::span<const Vec3>(&to, 1)) {
    // Corners within the radius count as reached: with corners 0.2 and 3 metres away it heads for
    // the second. Height is ignored, and when no corner is left the walk is over.
    if (Length(Flat(corner - from)) > kArrivalRadius) {
      return Normalized(Flat(corner - from));
    }
  }
  return std::nullopt;
}

void WalkTo(Driver& driver, std::string_view object) {
  // The thumbs live inside Steer and are lifted by their destructor as it returns, so the step has
  // to come after this call.
  Steer(driver, object);
  // So that the game sees the thumbs lifted.
  driver.Step();
}

}  // namespace ringfall::drive
