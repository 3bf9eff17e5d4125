/*
 * Builds the one skeleton that the characters share and bends its limbs for poses. Rig() makes the
 * tree once: bones first, then the attachment points, some of which hang from bones, then the hit
 * zones. Bone positions are given in model space and stored as offsets from the parent. Reach
 * solves a limb of two bones from the trunk's place in the given pose, so turning the trunk
 * afterwards would carry the hand or foot off its target.
 */
#include "assetgen/characters/rig.h"

namespace assetgen {
namespace {

constexpr vec3 kEyes{0, 1.62f, 0};
constexpr vec3 kAimCenter{0, 1.32f, 0};

// `at` is in model space.
Node& Attach(Model& rig, const std::string& parent, std::string name, vec3 at) {
  const vec3 origin(PlaceOf(rig.Root, parent)[3]);
  // Subtracting positions is enough, because the parents are not turned at rest: Hips at 0.88 and
  // Spine at 1.0 give an offset of 0.12.
  return rig.Root.Find(parent).Add(std::move(name), at - origin);
}

void AddBone(Model& rig, const std::string& parent, const std::string& name, vec3 at) {
  Attach(rig, parent, name, at);
  rig.Bones.push_back(name);
}

void AddLimbs(Model& rig, const char* trunk, std::array<const char*, 3> names,
              std::array<vec3, 3> joints) {
  // One side is finished before the other and the left goes first, as EBone numbers them.
  for (const float side : {-1.0f, 1.0f}) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      AddBone(rig, i == 0 ? trunk : Sided(side, names[i - 1]), Sided(side, names[i]),
              joints[i] * vec3(side, 1, 1));
    }
  }
}

void AddBones(Model& rig) {
  AddBone(rig, rig.Root.Name, "Hips", {0, 0.88f, 0});
  AddBone(rig, "Hips", "Spine", {0, 1.0f, 0});
  AddBone(rig, "Spine", "Chest", {0, 1.14f, 0});
  AddBone(rig, "Chest", "Head", {0, 1.46f, 0});
  AddLimbs(rig, "Chest", {"UpperArm", "LowerArm", "Hand"}, {kShoulder, kElbow, kFist});
  AddLimbs(rig, "Hips", {"UpperLeg", "LowerLeg", "Foot"}, {kHipJoint, kKnee, kAnkle});
}

void AddAttachmentPoints(Model& rig) {
  rig.Root.Add("ThirdPersonWeaponRotatePoint", kAimCenter)
      .Add("ThirdPersonWeaponPivot", kThirdPersonGrip - kAimCenter);
  rig.Root.Add("FirstPersonWeaponRotatePoint", kEyes)
      .Add("FirstPersonWeaponPivot", kFirstPersonGrip);
  rig.Root.Add("CameraParent", kEyes);
  rig.Root.Add("ParachuteParent", {0, 1.3f, 0});
  Attach(rig, "Chest", "ThirdPersonBackWeaponPoint", {-0.03f, 1.02f, -0.28f}).Rotation =
      Euler({-62, 90, 0});
  Attach(rig, "Hips", "ThirdPersonSideWeaponPoint", {0.235f, 1.02f, -0.11f}).Rotation =
      Euler({88, 0, 0});
}

void AddHitZones(Node& zones) {
  const auto add = [&](const char* name, vec3 center, double radius, double height) {
    zones.Add(name, center).Extras = {{"radius", radius}, {"height", height}};
  };
  add("HitHead", {0, 1.64f, 0}, 0.22, 0.44);
  add("HitBody", {0, 1.12f, 0}, 0.26, 0.7);
  add("HitLeftArm", {-0.29f, 1.14f, 0.04f}, 0.11, 0.56);
  add("HitRightArm", {0.29f, 1.14f, 0.04f}, 0.11, 0.56);
  add("HitLegs", {0, 0.45f, 0}, 0.24, 0.9);
}

struct Limb {
  const char* Trunk;
  std::string Upper;
  std::string Lower;
  float UpperLength;
  float LowerLength;
  // Which way the middle joint turns about its x.
  float Hinge;
};

// Solves the triangle of the two bones and the line to the target by the law of cosines. The
// target must not lie on the upper joint, nor bendTo along the line to it, or normalize gets a
// zero vector. For an arm of 0.30 and 0.32 and a target 0.5 away, the upper bone opens about 38
// degrees from the line and the elbow bends about 72.5.
void Reach(Pose& pose, const Limb& limb, vec3 target, vec3 bendTo) {
  const mat4 toTrunk = glm::inverse(PlaceOf(Rig().Root, limb.Trunk, pose));
  const vec3 start(PlaceOf(Rig().Root, limb.Upper, pose)[3]);
  const vec3 along = glm::normalize(target - start);
  const vec3 axis = glm::normalize(glm::cross(bendTo, along));
  const float a = limb.UpperLength;
  const float b = limb.LowerLength;
  // Kept just under full length, so that rounding cannot push acos out of its range. A target
  // further off is pointed at, not reached.
  const float c = std::clamp(glm::distance(start, target), 0.1f, (a + b) * 0.999f);
  const float opening = std::acos((a * a + c * c - b * b) / (2 * a * c));
  const float bend = glm::pi<float>() - std::acos((a * a + b * b - c * c) / (2 * a * b));
  const vec3 x = axis * limb.Hinge;
  // At rest a limb hangs down from its joint, so the bone's y points against the limb's direction.
  const vec3 y = -(glm::angleAxis(-opening, axis) * along);
  pose[limb.Upper].Turn = glm::quat_cast(glm::mat3(toTrunk) * glm::mat3(x, y, glm::cross(x, y)));
  pose[limb.Lower].Turn = glm::angleAxis(bend * limb.Hinge, vec3(1, 0, 0));
}

}  // namespace

std::string Sided(float side, const char* bone) {
  return std::string(side < 0 ? "Left" : "Right") + bone;
}

const Model& Rig() {
  static const Model rig = [] {
    Model model{{"Character"}};
    AddBones(model);
    AddAttachmentPoints(model);
    AddHitZones(model.Root.Add("HitZones"));
    return model;
  }();
  return rig;
}

void ReachHand(Pose& pose, float side, vec3 target, vec3 bendTo) {
  Reach(pose,
        {"Chest", Sided(side, "UpperArm"), Sided(side, "LowerArm"), kShoulder.y - kElbow.y,
         kElbow.y - kFist.y, -1},
        target, bendTo);
}

void ReachFoot(Pose& pose, float side, vec3 target, vec3 bendTo, quat foot) {
  const std::string shin = Sided(side, "LowerLeg");
  Reach(pose, {"Hips", Sided(side, "UpperLeg"), shin, kHipJoint.y - kKnee.y, kKnee.y - kAnkle.y, 1},
        target, bendTo);
  // Comes after Reach, because the shin's place depends on the turns just set. Undoing the shin's
  // whole turn leaves the foot turned as `foot` says in model space.
  pose[Sided(side, "Foot")].Turn =
      glm::inverse(glm::quat_cast(PlaceOf(Rig().Root, shin, pose))) * foot;
}

}  // namespace assetgen
