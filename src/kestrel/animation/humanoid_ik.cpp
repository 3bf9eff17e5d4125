/*
 * Adjusts an already animated humanoid so that it looks at a point and its hands reach for theirs.
 * The look is solved first, since turning the chest can move whatever hangs on it, and then each
 * arm with a goal is solved from where its bones now are. Every step reads the current world
 * positions and turns bones in place, so the order of the turns matters throughout.
 */
#include "kestrel/animation/humanoid_ik.h"

#include "kestrel/render/model_instance.h"
#include "kestrel/scene/scene_object.h"

namespace kestrel {
namespace {

// Degrees.
constexpr float kMostLookYaw = 75;
constexpr float kMostLookPitch = 55;
constexpr float kMostWristBend = 15;

// A fully straight arm has no side for its elbow and would jitter.
constexpr float kLongestReach = 0.999f;

struct Arm {
  SceneObject& Upper;
  SceneObject& Lower;
  SceneObject& Hand;
  Vec3 ElbowSide;  // Where the elbow would like to point.
};

Arm ArmOf(const ModelInstance& humanoid, EHand hand) {
  const bool left = hand == EHand::Left;
  return {humanoid.Node(left ? "LeftUpperArm" : "RightUpperArm"),
          humanoid.Node(left ? "LeftLowerArm" : "RightLowerArm"),
          humanoid.Node(left ? "LeftHand" : "RightHand"),
          humanoid.Object().ToWorldDirection({left ? -0.5f : 0.5f, -1, -0.3f})};
}

// Multiplying on the left applies the turn about the world's axes, after the rotation the bone
// already has.
void Turn(SceneObject& bone, const Quat& turn) {
  bone.SetRotation(turn * bone.Rotation());
}

// Turns `bone` so that `tip`, which hangs on it, lies towards `target`.
void Aim(SceneObject& bone, const SceneObject& tip, const Vec3& target) {
  Turn(bone, FromToRotation(tip.Position() - bone.Position(), target - bone.Position()));
}

// Measures yaw and pitch in the figure's own axes and clamps them before sharing them out. A point
// 90 degrees to the side counts as 75: with a body weight of 0.3 and a head weight of 1, the chest
// turns 22.5 degrees and the head 75 in all.
void Look(const ModelInstance& humanoid, const LookGoal& goal, float weight) {
  const SceneObject& figure = humanoid.Object();
  SceneObject& head = humanoid.Node("Head");
  const Vec3 way = figure.ToLocalDirection(goal.Position - head.Position());
  const float yaw = std::atan2(way.x, way.z) * kRadToDeg;
  const float pitch = std::atan2(-way.y, Length(Flat(way))) * kRadToDeg;
  const Vec3 angles(std::clamp(pitch, -kMostLookPitch, kMostLookPitch),
                    std::clamp(yaw, -kMostLookYaw, kMostLookYaw), 0);
  const auto turnBy = [&](float share) {
    // The angles are about the figure's axes; putting them between its rotation and the inverse
    // makes the same turn in world axes.
    return figure.Rotation() * Euler(angles * share * weight) * glm::conjugate(figure.Rotation());
  };
  // Read before the chest turns, because that turn carries the head along. Setting the head from
  // this value keeps the chest's share from being added twice.
  const Quat animatedHead = head.Rotation();
  Turn(humanoid.Node("Chest"), turnBy(goal.BodyWeight));
  head.SetRotation(turnBy(goal.HeadWeight) * animatedHead);
}

void Reach(const Arm& arm, const Vec3& target) {
  const Vec3 shoulder = arm.Upper.Position();
  const float upper = Distance(shoulder, arm.Lower.Position());
  const float lower = Distance(arm.Lower.Position(), arm.Hand.Position());
  const float reach = std::min(Distance(shoulder, target), (upper + lower) * kLongestReach);
  // A target nearer than the difference of the two bones cannot be reached by folding: bones of
  // 0.3 and 0.25 need more than 0.05. Written as a negation so that a NaN distance also leaves the
  // arm alone.
  if (!(reach > std::abs(upper - lower))) {
    return;
  }
  const Vec3 along = Normalized(target - shoulder);
  // Only the part of the wish at right angles to the reach is kept, so the elbow's offset does not
  // change the distance along it.
  const Vec3 aside = Normalized(arm.ElbowSide - along * glm::dot(arm.ElbowSide, along));
  // The law of cosines gives the elbow's foot on the line from shoulder to target. With both bones
  // 0.3 and a reach of 0.4 it lies 0.2 along and about 0.224 aside.
  const float elbowAlong = (upper * upper - lower * lower + reach * reach) / (2 * reach);
  const float elbowAside = std::sqrt(std::max(upper * upper - elbowAlong * elbowAlong, 0.f));
  // The upper arm goes first, since it carries the lower arm and hand; the second aim then works
  // from the elbow's new position.
  Aim(arm.Upper, arm.Lower, shoulder + along * elbowAlong + aside * elbowAside);
  Aim(arm.Lower, arm.Hand, target);
}

void BendWrist(const Arm& arm, const Quat& goal, float weight) {
  // Compares the forearm's direction with the goal's forward, so the limit is measured from a
  // straight wrist. At a weight of 0.5 the hand turns by 7.5 degrees at most.
  const Quat whole = FromToRotation(arm.Hand.Position() - arm.Lower.Position(), goal * kForward);
  Turn(arm.Hand, RotateTowards(kNoRotation, whole, kMostWristBend * weight));
}

}  // namespace

void SolveIk(const ModelInstance& humanoid, const IkGoals& goals, float weight) {
  if (goals.Look && IsFinite(goals.Look->Position)) {
    Look(humanoid, *goals.Look, weight);
  }
  for (const EHand hand : {EHand::Left, EHand::Right}) {
    if (const std::optional<HandGoal>& goal = goals.Hands[static_cast<size_t>(hand)]) {
      const Arm arm = ArmOf(humanoid, hand);
      // Starts from the hand's present position, so a partial weight asks for a point between the
      // animation and the goal.
      Reach(arm, Lerp(arm.Hand.Position(), goal->Position, goal->PositionWeight * weight));
      BendWrist(arm, goal->Rotation, goal->RotationWeight * weight);
    }
  }
}

}  // namespace kestrel
