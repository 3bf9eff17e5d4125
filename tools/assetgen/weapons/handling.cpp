/*
 * Makes the first-person clips for guns and for bare fists. Each move is a function from a share
 * of the clip to a pose, and the poses shift nodes away from where they rest. One shared routine
 * turns a set of moves into the same seven clips for both, so they can be played by the same
 * names. For a gun, the aiming and reloading offsets are first measured from the rig and the gun's
 * meshes.
 */
#include "assetgen/weapons/handling.h"

#include "assetgen/characters/rig.h"

namespace assetgen {
namespace {

// The camera sinks this far while aiming, and the sights stay just below the crosshair.
constexpr float kAimDrop = 0.05f;
// Added to the drop, this puts the sights 0.058 below the level of the eye.
constexpr float kSightClearance = 0.008f;
constexpr float kBreathSeconds = 2.4f;

using Moves = std::function<Pose(float)>;

Pose Carried(vec3 move, vec3 degrees) {
  return {{"Motion", {move, Euler(degrees)}}};
}

Pose Breathe(float phase) {
  // The rise runs a fifth of a breath ahead of the sideways sway, so the hands trace a loop and
  // not a straight line.
  return Carried({0.0015f * Wave(phase), 0.003f * Wave(phase + 0.2f), 0},
                 {0.4f * Wave(phase), 0, 0});
}

Pose Draw(float time) {
  // The first key lies before the start, so the clip opens with the hands already on their way up.
  // They pass their place by 0.06 at 0.7 and then settle.
  const float low = Ease(time, {{-0.4f, 1.3f}, {0.7f, -0.06f}, {1, 0}});
  return Carried(vec3(0.04f, -0.24f, -0.1f) * low, vec3(42, -20, -16) * low);
}

Pose Jump(float time) {
  // The hands trail the body: down as it leaves the ground, up as it falls, and down once more at
  // the landing.
  const float lag = Ease(time, {{0, 0}, {0.16f, -1}, {0.55f, 0.8f}, {0.84f, -0.5f}, {1, 0}});
  return Carried({0, 0.024f * lag, 0}, {-4 * lag, 0, 1.5f * lag});
}

Pose Recoil(float time, float kick, vec3 from) {
  // The push back peaks at an eighth of the clip and the muzzle's rise later, at 0.22, so the gun
  // is shoved before it tips.
  const float back = Ease(time, {{0, 0}, {0.125f, 1}, {0.7f, -0.06f}, {1, 0}});
  const float rise = Ease(time, {{0, 0}, {0.22f, 1}, {1, 0}});
  Pose pose =
      Carried(from + vec3(0, 0, -0.022f * kick * back), vec3(-2.6f, 0, -0.7f) * kick * rise);
  // The push ends with a small forward swing, below 0; without the limit the slide would go past
  // its closed place. The kick does not change how far it travels.
  pose["Slide"].Move.z = -0.04f * std::max(back, 0.0f);
  return pose;
}

// The left hand pulls the magazine, fetches another from below the view and slaps it home.
Pose Reload(float time, vec3 handToMagazine) {
  const float tilt = Ease(time, {{0, 0}, {0.14f, 1}, {0.82f, 1}, {1, 0}});
  // Down by 0.7 as the magazine is torn out, and up by 1 at 0.7, just after the new one is home at
  // 0.69.
  const float jolt =
      Ease(time, {{0.2f, 0}, {0.26f, -0.7f}, {0.36f, 0}, {0.66f, 0}, {0.7f, 1}, {0.8f, 0}});
  // The hand is at the magazine by 0.18, before it starts to move at 0.2, and lets go at 0.74,
  // after it is home.
  const float held = Ease(time, {{0.03f, 0}, {0.18f, 1}, {0.74f, 1}, {0.92f, 0}});
  const vec3 away = Ease<vec3>(time, {{0.2f, vec3(0)},
                                      {0.28f, {-0.01f, -0.09f, 0}},
                                      {0.42f, {-0.1f, -0.5f, -0.18f}},
                                      {0.48f, {-0.1f, -0.5f, -0.18f}},
                                      {0.62f, {0, -0.06f, 0}},
                                      {0.69f, vec3(0)}});
  Pose pose = Carried(vec3(-0.04f, 0.06f + 0.012f * jolt, 0.05f) * tilt,
                      vec3(-11 - 3 * jolt, -17, -26) * tilt);
  pose["Magazine"].Move = away;
  // While `held` is 1 the hand and the magazine move by the same amount, so the grip does not
  // slip.
  pose["LeftHandPoint"].Move = handToMagazine * held + away;
  // The slide is worked after the magazine is in, and is closed again by 0.86.
  pose["Slide"].Move.z = Ease(time, {{0.76f, 0}, {0.82f, -0.04f}, {0.86f, 0}});
  return pose;
}

Pose Punch(float time) {
  // A short swing back to -0.25, then the blow, held from 0.44 to 0.56. The left fist uses the
  // size of the reach, so it draws back during both.
  const float reach = Ease(time, {{0, 0}, {0.2f, -0.25f}, {0.44f, 1}, {0.56f, 1}, {1, 0}});
  return {{"RightFist", {vec3(-0.15f, 0.08f, 0.16f) * reach, Euler(vec3(-4, 16, 70) * reach)}},
          {"LeftFist", {vec3(-0.03f, -0.05f, -0.07f) * std::abs(reach)}}};
}

// What differs between the fists and a gun.
struct Handling {
  std::vector<std::string> Nodes;
  float FireSeconds;
  Moves Aim;
  Moves Fire;
  Moves AimFire;
  Moves Reload;
};

std::vector<Clip> Clips(const Node& root, const Handling& handling) {
  const auto clip = [&](const char* name, float seconds, const Moves& moves) {
    return Animate(name, seconds, root, handling.Nodes, moves);
  };
  // Idle, Draw and Jump are the same for fists and guns; the rest come from the handling.
  return {clip("Idle", kBreathSeconds, Breathe),
          clip("Aim", kBreathSeconds, handling.Aim),
          clip("Draw", 0.45f, Draw),
          clip("Fire", handling.FireSeconds, handling.Fire),
          clip("AimFire", handling.FireSeconds, handling.AimFire),
          clip("Reload", 2, handling.Reload),
          clip("Jump", 0.7f, Jump)};
}

}  // namespace

std::vector<Clip> GunClips(const Node& root, const Gun& gun) {
  // The middle of the sights while the gun is at rest, with their height turned from gun units
  // into metres.
  const vec3 sight = kFirstPersonGrip + vec3(PlaceOf(root, "Motion")[3]) +
                     vec3(0, gun.Sight * kMetresPerGunUnit, 0);
  // Cancels the sights' offset from the eye, so they end at x 0 and y -0.058 whatever the gun's
  // height of sight. The last number brings the gun 0.03 along z.
  const vec3 aimed(-sight.x, -sight.y - kAimDrop - kSightClearance, 0.03f);
  const Bounds magazine = gun.Magazine.Scaled(kMetresPerGunUnit).Extent();
  // From the left hand's resting place to the middle of the magazine's underside. Both are taken
  // relative to Motion, because the pose moves the hand within that node.
  const vec3 toMagazine = vec3(0, magazine.Min.y, magazine.Center().z) -
                          vec3(PlaceOf(root, "LeftHandPoint")[3] - PlaceOf(root, "Motion")[3]);
  return Clips(root, {.Nodes = {"Motion", "Magazine", "Slide", "LeftHandPoint"},
                      .FireSeconds = gun.FireSeconds,
                      .Aim =
                          [&](float phase) {
                            return Carried(aimed, {0.1f * Wave(phase), 0, 0});
                          },
                      .Fire = [&](float time) { return Recoil(time, gun.Kick, vec3(0)); },
                      .AimFire = [&](float time) { return Recoil(time, gun.Kick * 0.4f, aimed); },
                      .Reload = [&](float time) { return Reload(time, toMagazine); }});
}

std::vector<Clip> FistClips(const Node& root) {
  // Fists have nothing to aim or reload, so both clips just breathe, and a punch stands in for
  // either kind of shot.
  return Clips(root, {{"Motion", "LeftFist", "RightFist"}, 0.6f, Breathe, Punch, Punch, Breathe});
}

}  // namespace assetgen
