#pragma once

#include <array>

#include "kestrel/support/math.h"

namespace kestrel {

class ModelInstance;

enum class EHand { Left, Right };

// Turns the chest by `BodyWeight` of the way to a point, and the head by `HeadWeight` of it in all.
// The turn adds to the animation's and stops where a neck would.
struct LookGoal {
  Vec3 Position;
  float BodyWeight = 0.3f;
  float HeadWeight = 1;
};

// Bends an arm to bring its hand to a point, or as near as it reaches. The fingers turn towards the
// rotation's +z as far as a wrist allows.
struct HandGoal {
  Vec3 Position;
  Quat Rotation;
  float PositionWeight = 1;
  float RotationWeight = 0;
};

// All in the world.
struct IkGoals {
  std::optional<HandGoal>& Hand(EHand hand) { return Hands[static_cast<size_t>(hand)]; }

  std::optional<LookGoal> Look;
  std::array<std::optional<HandGoal>, 2> Hands;
};

// The nodes that the goals turn. A humanoid has all of them, and faces its object's +z.
inline constexpr std::array<const char*, 8> kIkBones{"Chest",         "Head",     "LeftUpperArm",
                                                     "LeftLowerArm",  "LeftHand", "RightUpperArm",
                                                     "RightLowerArm", "RightHand"};

// Turns the bones, by `weight` of what the goals ask. Throws when one is missing.
void SolveIk(const ModelInstance& humanoid, const IkGoals& goals, float weight);

}  // namespace kestrel
