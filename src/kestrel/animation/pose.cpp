/*
 * Samples clips into poses and mixes poses. A clip writes only the nodes and properties it has
 * channels for, so the pose passed in supplies the rest and must have an entry for each node.
 * Rotations are blended component by component and then normalized, which needs both quaternions
 * on the same side. WeighBlend turns a position among blend points into the shares for such mixes.
 */
#include "kestrel/animation/pose.h"

#include <algorithm>

namespace kestrel {
namespace {

glm::vec4 SampleChannel(const ClipChannel& channel, float seconds) {
  // Finds the first key later than the time. With keys at 0, 1 and 2 and a time of 1.25 that is
  // index 2, and the result lies a quarter of the way from the second value to the third.
  const size_t next = std::ranges::upper_bound(channel.Times, seconds) - channel.Times.begin();
  if (next == 0) {
    return channel.Values.front();
  }
  const glm::vec4& from = channel.Values[next - 1];
  if (next == channel.Times.size() || channel.Stepped) {
    return from;
  }
  const glm::vec4& to = channel.Values[next];
  const float start = channel.Times[next - 1];
  // A quaternion and its negative are the same rotation, so flipping one end makes the blend take
  // the shorter way. The result is not of unit length until SampleClip normalizes it.
  const bool longWayRound = channel.Target == EChannelTarget::Rotation && glm::dot(from, to) < 0;
  return glm::mix(from, longWayRound ? -to : to, (seconds - start) / (channel.Times[next] - start));
}

// Falls from 1 at `point` to 0 at whichever other point `at` has come furthest towards.
float Influence(std::span<const glm::vec2> points, glm::vec2 point, glm::vec2 at) {
  float influence = 1;
  for (const glm::vec2& other : points) {
    // Skips the point itself and any other at the same place, which would divide by zero. Between
    // points at 0 and 1, a position of 0.25 gives them influences of 0.75 and 0.25.
    if (const glm::vec2 span = other - point; span != glm::vec2(0)) {
      influence = std::min(influence, 1 - glm::dot(at - point, span) / glm::dot(span, span));
    }
  }
  return std::max(influence, 0.f);
}

}  // namespace

Pose RestPose(const Model& model) {
  Pose pose;
  for (const ModelNode& node : model.Nodes) {
    pose.push_back(node.Rest);
  }
  return pose;
}

void SampleClip(const Clip& clip, float seconds, Pose& pose) {
  for (const ClipChannel& channel : clip.Channels) {
    const glm::vec4 value = SampleChannel(channel, seconds);
    NodePose& node = pose[channel.Node];
    switch (channel.Target) {
      case EChannelTarget::Position:
        node.Position = value;
        break;
      case EChannelTarget::Rotation:
        node.Rotation = glm::normalize(glm::quat(value.w, value.x, value.y, value.z));
        break;
      case EChannelTarget::Scale:
        node.Scale = value;
        break;
    }
  }
}

void BlendTowards(NodePose& pose, const NodePose& target, float share) {
  // Negates the target's part when the quaternions lie on opposite sides, where a plain sum would
  // turn the long way or nearly cancel out.
  const float side = glm::dot(pose.Rotation, target.Rotation) < 0 ? -share : share;
  pose.Position = glm::mix(pose.Position, target.Position, share);
  pose.Rotation = glm::normalize(pose.Rotation * (1 - share) + target.Rotation * side);
  pose.Scale = glm::mix(pose.Scale, target.Scale, share);
}

void BlendTowards(Pose& pose, const Pose& target, float share) {
  for (size_t node = 0; node < pose.size(); ++node) {
    BlendTowards(pose[node], target[node], share);
  }
}

void WeighBlend(std::span<const glm::vec2> points, glm::vec2 at, std::span<float> weights) {
  float total = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    total += weights[i] = Influence(points, points[i], at);
  }
  for (float& weight : weights) {
    // Equal shares stand in when no point has influence, so the weights still sum to 1.
    weight = total > 0 ? weight / total : 1.f / static_cast<float>(weights.size());
  }
}

}  // namespace kestrel
