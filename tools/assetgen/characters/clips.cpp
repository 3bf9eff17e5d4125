/*
 * Works out the characters' animation by formula. Each pose function turns a moment between 0 and
 * 1 into bone moves and turns, and Animate() makes a clip of a given length from it. Repeating
 * motions are built from Wave() and single ones mostly from Ease() tables of moments and values.
 * Arms and legs are either swung by angles or reached towards a point, and the hips and trunk are
 * posed before any reaching, because the reach depends on where they are.
 */
#include "assetgen/characters/clips.h"

#include "assetgen/characters/rig.h"

namespace assetgen {
namespace {

// Left is -1 and right is 1, matching the x axis, so that multiplying by the side mirrors an
// offset.
constexpr float kSides[] = {-1, 1};
constexpr vec3 kForward{0, 0, 1};

// In degrees: forwards, away from the body, and the bend of the elbow or knee.
void SwingArm(Pose& pose, float side, float forward, float outward, float bend) {
  // The minus is there because a positive turn about x takes a hanging limb backwards. The elbow
  // below bends forwards for the same reason, while the knee in SwingLeg() keeps its plus and
  // bends back.
  pose[Sided(side, "UpperArm")].Turn = Euler({-forward, 0, side * outward});
  pose[Sided(side, "LowerArm")].Turn = Euler({-bend, 0, 0});
}

void SwingLeg(Pose& pose, float side, float forward, float outward, float bend) {
  pose[Sided(side, "UpperLeg")].Turn = Euler({-forward, 0, side * outward});
  pose[Sided(side, "LowerLeg")].Turn = Euler({bend, 0, 0});
  pose[Sided(side, "Foot")].Turn = Euler({bend * 0.3f, 0, 0});
}

// Spreads a turn over the back, while the head keeps looking ahead.
void TurnTrunk(Pose& pose, vec3 degrees) {
  // The chest adds its half to the spine's, and the head takes back 85% of the whole: a twist of
  // 20 gives 10 and 10, then -17, so the head ends only 3 degrees off.
  pose["Spine"].Turn = pose["Chest"].Turn = Euler(degrees / 2.0f);
  pose["Head"].Turn = Euler(degrees * -0.85f);
}

void PlantFeet(Pose& pose) {
  for (const float side : kSides) {
    // Fixed points on the ground, so the feet stay put while the hips sink or shift above them.
    ReachFoot(pose, side, {side * 0.17f, kAnkle.y, side * -0.05f}, {side * 0.25f, 0, 1},
              Euler({0, side * 12, 0}));
  }
}

// `heading` is the way the feet carry the body, which goes on facing +z.
Pose RunPose(float phase, vec3 heading) {
  Pose pose;
  // The hips rise and fall twice in a cycle, once for each step.
  pose["Hips"] = {{0, -0.065f + 0.04f * Wave(2 * phase + 0.35f), 0},
                  Euler({heading.z * 4, 0, heading.x * -4})};
  TurnTrunk(pose, {5 + heading.z * 7, Wave(phase + 0.25f) * -14 * heading.z, heading.x * -4});
  // Running sideways turns the feet 35 degrees towards the heading; running forwards or backwards
  // leaves them straight.
  const quat toes = Euler({0, heading.x * 35, 0});
  for (const float side : kSides) {
    // The right leg runs half a cycle apart from the left.
    const float step = phase + (side > 0 ? 0.5f : 0);
    const float ahead = Wave(step + 0.25f);
    // Zero while the wave is above about 0.54, which keeps the foot down for part of the cycle. At
    // -1 the lift is full: 0.35 + 0.65 = 1.
    const float lift = std::max(0.35f - 0.65f * Wave(step + 0.07f), 0.0f);
    const vec3 home = toes * vec3(side * 0.12f, kAnkle.y, -0.04f);
    const vec3 stride = heading * vec3(0.3f, 0, heading.z > 0 ? 0.46f : 0.36f) * ahead;
    // Squaring the lift makes the foot leave and meet the ground gently: half a lift raises it
    // 0.075, a full one 0.3.
    ReachFoot(pose, side, home + stride + vec3(0, lift * lift * 0.3f, 0), toes * kForward,
              toes * Euler({lift * (25 - 45 * ahead * heading.z), 0, 0}));
    // The minus swings each arm against the leg on its side, by up to 44 degrees when running
    // along z and 18 when running sideways.
    SwingArm(pose, side, -ahead * (18 + 26 * std::abs(heading.z)) - 8, 12, 80 - ahead * 15);
  }
  return pose;
}

Pose JumpPose(float time) {
  const float air = Ease(time, {{0, 0}, {0.25f, 1}, {0.55f, 1}, {0.85f, 0}});
  // Starts half crouched, straightens for the take-off, and is deepest at 0.86, just after `air`
  // has returned to 0 for the landing.
  const float squat = Ease(time, {{0, 0.5f}, {0.12f, 0}, {0.72f, 0}, {0.86f, 1}, {1, 0.1f}});
  Pose pose;
  pose["Hips"].Move.y = -0.02f - 0.13f * squat;
  TurnTrunk(pose, {16 * squat + 6 * air, 0, 0});
  for (const float side : kSides) {
    // The left foot is drawn up in front and the right one trails behind. The arms below do the
    // opposite.
    const vec3 tuck = side < 0 ? vec3(0, 0.36f, 0.2f) : vec3(0, 0.26f, -0.28f);
    ReachFoot(pose, side, vec3(side * 0.16f, kAnkle.y, 0) + tuck * air, kForward,
              Euler({air * (38 + side * 22), 0, 0}));
    SwingArm(pose, side, side * 35 * air, 12 + 38 * air, 25 + 45 * air);
  }
  return pose;
}

Pose PunchPose(float time) {
  // Negative at first, which draws the fist and the shoulder back before the blow. The arm is out
  // from 0.45 to 0.6.
  const float reach = Ease(time, {{0, 0}, {0.22f, -0.35f}, {0.45f, 1}, {0.6f, 1}, {1, 0}});
  const float guard = Ease(time, {{0, 0}, {0.18f, 1}, {0.75f, 1}, {1, 0}});
  Pose pose;
  pose["Hips"].Move = vec3(0, -0.02f - 0.05f * guard, 0.07f * reach);
  TurnTrunk(pose, {10 * reach, -48 * reach, 0});
  PlantFeet(pose);
  // At full reach the fist is at (0.04, 1.36, 0.92), straight ahead of the body's middle.
  const vec3 right = vec3(0.24f, 1.24f, 0.26f) + vec3(-0.2f, 0.12f, 0.66f) * reach;
  const vec3 left(-0.17f, 1.3f, 0.3f - 0.1f * reach);
  // `guard` blends from a hanging hand to the fighting one and is 0 at both ends, so the clip
  // starts and finishes with the arms down.
  ReachHand(pose, 1, glm::mix(vec3(0.37f, 0.74f, 0.1f), right, guard), {0.5f, -0.6f, -0.6f});
  ReachHand(pose, -1, glm::mix(vec3(-0.37f, 0.74f, 0.1f), left, guard), {-0.4f, -0.6f, -0.6f});
  return pose;
}

Pose AirdropPose(float phase) {
  Pose pose;
  // The right-hand turn applies first, so the body rolls about its own length and is then tipped
  // face down.
  pose["Hips"] = {{0, 0.2f, 0},
                  Euler({72 + 3 * Wave(phase), 0, 0}) * Euler({0, 5 * Wave(phase), 0})};
  pose["Spine"].Turn = pose["Chest"].Turn = Euler({-9, 0, 0});
  // With the back's two turns of -9 this lifts the gaze: of the 72 degrees of tilt, 24 remain.
  pose["Head"].Turn = Euler({-30, 0, 0});
  for (const float side : kSides) {
    // The offset by side keeps left and right from moving in unison.
    const float flutter = Wave(2 * phase + side * 0.2f);
    ReachHand(pose, side, {side * 0.66f, 1.4f + 0.04f * flutter, 0.68f}, {side, -0.2f, -0.6f});
    SwingLeg(pose, side, -8 + 4 * flutter, 20, 55 - 10 * flutter);
  }
  return pose;
}

Pose ParachutePose(float phase) {
  Pose pose;
  pose["Hips"].Turn = Euler({-5 + 3 * Wave(phase), 0, 0});
  pose["Head"].Turn = Euler({14, 12 * Wave(phase), 0});
  for (const float side : kSides) {
    const float dangle = Wave(phase + side * 0.15f);
    // The hands stay at one place overhead while the body and the legs swing beneath them.
    ReachHand(pose, side, {side * 0.36f, 1.82f, 0}, {side, -0.3f, 0.5f});
    SwingLeg(pose, side, 16 + 9 * dangle, 5, 32 - 10 * dangle);
  }
  return pose;
}

Pose DiePose(float time) {
  // Down at 0.62, a slight bounce back to 0.94, and at rest from 0.88 on.
  const float fall = Ease(time, {{0.08f, 0}, {0.62f, 1}, {0.74f, 0.94f}, {0.88f, 1}});
  const float flail = Ease(time, {{0, 0}, {0.3f, 1}, {0.55f, 0.9f}, {0.85f, 0}});
  Pose pose;
  // The drop goes with the square and the tilt does not, so the body tips before it sinks: halfway
  // it leans 44 degrees back but is only 0.17 of 0.69 lower.
  pose["Hips"] = {{0, -0.69f * fall * fall, -0.4f * fall}, Euler({-88 * fall, 0, 0})};
  pose["Chest"].Turn = Euler({-14 * flail, 10 * flail, 0});
  pose["Head"].Turn = Euler({-18 * flail + 8 * fall, Ease(time, {{0.6f, 0}, {1, 40}}), 0});
  for (const float side : kSides) {
    SwingArm(pose, side, 70 * flail - 8 * fall, 10 + (62 + side * 24) * fall, 12 + 30 * flail);
    // Only the left knee stays drawn up. At the end its thigh is 22 degrees forward and the knee
    // bent by 52.8.
    const float knee = side < 0 ? 22 * fall : 0;
    SwingLeg(pose, side, 22 * flail + knee, 4 + 11 * fall, 45 * flail + 2.4f * knee);
  }
  return pose;
}

Pose ArmedPose(float phase) {
  Pose pose = IdlePose(phase);
  // Replaces the idle pose's trunk turn and brings the left shoulder forward. It comes before the
  // hands, which have to reach the grip from the turned shoulders.
  TurnTrunk(pose, {3 + Wave(phase), 36, 0});
  ReachHand(pose, 1, kThirdPersonGrip, {0.7f, -1, -0.3f});
  ReachHand(pose, -1, kThirdPersonGrip + vec3(0, 0.03f, 0.29f), {-0.4f, -1, 0});
  return pose;
}

}  // namespace

Pose IdlePose(float phase) {
  const float breath = Wave(phase);
  Pose pose;
  pose["Hips"].Move = {0.008f * Wave(phase + 0.25f), -0.022f + 0.008f * breath, 0};
  TurnTrunk(pose, {1 - 2 * breath, 3, 0});
  PlantFeet(pose);
  for (const float side : kSides) {
    // The forearms follow the breathing a little late, by 0.15 of the cycle.
    SwingArm(pose, side, -7, 11 + 1.5f * breath, 26 + 3 * Wave(phase - 0.15f));
  }
  return pose;
}

std::vector<Clip> CharacterClips() {
  const auto clip = [](const char* name, float seconds, const std::function<Pose(float)>& poseAt) {
    return Animate(name, seconds, Rig().Root, Rig().Bones, poseAt);
  };
  const auto run = [&](const char* name, vec3 heading) {
    return clip(name, 0.6f, [heading](float phase) { return RunPose(phase, heading); });
  };
  // The names are what the clips are found by; ModelsTest expects every one of them in each skin.
  return {clip("Idle", 2.4f, IdlePose),
          run("RunForward", kForward),
          run("RunBackward", -kForward),
          run("RunLeft", {-1, 0, 0}),
          run("RunRight", {1, 0, 0}),
          clip("Jump", 0.8f, JumpPose),
          clip("FistAttack", 0.6f, PunchPose),
          clip("Airdrop", 1.2f, AirdropPose),
          clip("Parachute", 2.4f, ParachutePose),
          clip("Die", 1, DiePose),
          clip("ArmedRifle", 2.4f, ArmedPose)};
}

}  // namespace assetgen
