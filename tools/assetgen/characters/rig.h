#pragma once

#include "assetgen/kit/motion.h"

namespace assetgen {

// In the order of the model's `Bones`; each right limb's bones follow the left one's.
enum EBone {
  kHips,
  kSpine,
  kChest,
  kHead,
  kLeftUpperArm,
  kLeftLowerArm,
  kLeftHand,
  kRightUpperArm,
  kRightLowerArm,
  kRightHand,
  kLeftUpperLeg,
  kLeftLowerLeg,
  kLeftFoot,
  kRightUpperLeg,
  kRightLowerLeg,
  kRightFoot,
};

// The right side's joints at rest.
inline constexpr vec3 kShoulder{0.29f, 1.33f, 0};
inline constexpr vec3 kElbow{0.29f, 1.03f, 0};
inline constexpr vec3 kFist{0.29f, 0.71f, 0};
inline constexpr vec3 kHipJoint{0.115f, 0.84f, 0};
inline constexpr vec3 kKnee{0.115f, 0.48f, 0};
inline constexpr vec3 kAnkle{0.115f, 0.12f, 0};

// Where a held weapon's origin is: in the model, and from the first-person camera.
inline constexpr vec3 kThirdPersonGrip{0.23f, 1.29f, 0.24f};
inline constexpr vec3 kFirstPersonGrip{0.23f, -0.235f, 0.45f};

// The bones, attachment points and hit zones that all characters share; no meshes or clips.
const Model& Rig();

// These bend a limb so that it ends at the target, in model space, with its middle joint towards
// `bendTo`. `side` is -1 for left and 1 for right. Pose the trunk first.
void ReachHand(Pose& pose, float side, vec3 target, vec3 bendTo);
void ReachFoot(Pose& pose, float side, vec3 target, vec3 bendTo, quat foot = {1, 0, 0, 0});

// The name of a bone on that side: "Hand" gives "LeftHand" or "RightHand".
std::string Sided(float side, const char* bone);

}  // namespace assetgen
