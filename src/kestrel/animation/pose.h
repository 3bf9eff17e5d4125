#pragma once

#include <span>

#include "kestrel/render/model.h"

namespace kestrel {

// One transform for each node of a model, in the model's order.
using Pose = std::vector<NodePose>;

Pose RestPose(const Model& model);

// Overwrites what the clip animates with its values at `seconds`; the ends hold beyond them.
void SampleClip(const Clip& clip, float seconds, Pose& pose);

// Moves `pose` a share of the way to `target`.
void BlendTowards(NodePose& pose, const NodePose& target, float share);
void BlendTowards(Pose& pose, const Pose& target, float share);

// How much each of `points` counts at `at`. The weights sum to 1, a point counts alone where it
// stands, and along a line only the two neighbours count.
void WeighBlend(std::span<const glm::vec2> points, glm::vec2 at, std::span<float> weights);

}  // namespace kestrel
