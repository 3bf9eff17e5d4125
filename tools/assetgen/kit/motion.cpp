/*
 * Samples a pose function into keyframe clips and works out where nodes and skinned corners stand
 * in a pose. A pose maps node names to shifts from the rest transform, and `Shifted` combines the
 * two for both uses. `Animate` samples the poses first and then builds one track per node, while
 * `Deformed` moves a mesh through the matrices that `PlaceOf` multiplies up from the root.
 */
#include "assetgen/kit/motion.h"

namespace assetgen {
namespace {

constexpr float kKeysPerSecond = 40;
constexpr int kMostKeys = 60;

// The node's transform alone, without its surfaces and children.
Node Shifted(const Node& node, const Pose& pose) {
  // A node the pose does not name gets a default `Shift`. The move is added in the parent's space,
  // while the turn, multiplied on the right, acts about the node's own axes.
  const auto found = pose.find(node.Name);
  const Shift shift = found == pose.end() ? Shift{} : found->second;
  return {{}, node.Position + shift.Move, node.Rotation * shift.Turn, node.Scale * shift.Scale};
}

// On success `path` holds every node from the root down to the match; a branch without it removes
// itself again.
bool Descend(const Node& node, std::string_view name, std::vector<const Node*>& path) {
  path.push_back(&node);
  if (node.Name == name || std::ranges::any_of(node.Children, [&](const Node& child) {
        return Descend(child, name, path);
      })) {
    return true;
  }
  path.pop_back();
  return false;
}

std::vector<const Node*> PathTo(const Node& root, std::string_view name) {
  std::vector<const Node*> path;
  if (!Descend(root, name, path)) {
    throw std::runtime_error(root.Name + " has no node " + std::string(name));
  }
  return path;
}

void AddKey(Track& track, float seconds, const Node& at) {
  // Of a rotation's two forms, the one nearer the last key is reached the short way round.
  const bool far = !track.Rotations.empty() && glm::dot(track.Rotations.back().At, at.Rotation) < 0;
  track.Positions.push_back({seconds, at.Position});
  track.Rotations.push_back({seconds, far ? -at.Rotation : at.Rotation});
  track.Scales.push_back({seconds, at.Scale});
}

template <typename Value>
bool IsConstant(const std::vector<Key<Value>>& keys) {
  return std::ranges::all_of(keys, [&](const Key<Value>& key) { return key.At == keys[0].At; });
}

template <typename Value>
void ShortenIfConstant(std::vector<Key<Value>>& keys) {
  if (IsConstant(keys)) {
    // Both ends are kept so that the track still spans the whole clip.
    keys = {keys.front(), keys.back()};
  }
}

void Shorten(Track& track) {
  ShortenIfConstant(track.Positions);
  ShortenIfConstant(track.Rotations);
  if (IsConstant(track.Scales) && track.Scales[0].At == vec3(1)) {
    // `AddChannel` writes nothing for an empty list.
    track.Scales.clear();
  }
}

}  // namespace

// Phase counts whole turns, so 0.25 gives 1, 0.75 gives -1, and a loop closes over any whole
// number.
float Wave(float phase) {
  return std::sin(phase * glm::two_pi<float>());
}

Clip Animate(std::string name, float seconds, const Node& root, std::span<const std::string> nodes,
             const std::function<Pose(float)>& poseAt) {
  // Half a second gives 20 steps, a tenth is raised from 4 to 8, and three seconds are cut from
  // 120 to 60. There is one key more than steps, since both ends are sampled.
  const int steps = std::clamp(static_cast<int>(seconds * kKeysPerSecond), 8, kMostKeys);
  std::vector<Pose> poses;
  for (int step = 0; step <= steps; ++step) {
    // Each pose is worked out once, at a share of the clip from 0 to 1, and then serves all the
    // nodes.
    poses.push_back(poseAt(static_cast<float>(step) / steps));
  }
  Clip clip{std::move(name)};
  for (const std::string& nodeName : nodes) {
    const Node& node = *PathTo(root, nodeName).back();
    Track& track = clip.Tracks.emplace_back(Track{nodeName});
    for (int step = 0; step <= steps; ++step) {
      AddKey(track, seconds * step / steps, Shifted(node, poses[step]));
    }
    Shorten(track);
  }
  return clip;
}

mat4 PlaceOf(const Node& root, std::string_view name, const Pose& pose) {
  mat4 place(1);
  for (const Node* node : PathTo(root, name)) {
    place *= Shifted(*node, pose).LocalMatrix();
  }
  return place;
}

Mesh Deformed(const Mesh& mesh, const Model& model, const Pose& pose) {
  std::vector<mat4> moves;
  for (const std::string& bone : model.Bones) {
    // Undoes the bone's rest place, then applies its posed one: a bone raised from y = 1 to y =
    // 1.5 lifts its corners by 0.5. Entries follow the order of `Bones`, so each corner's `Bone`
    // must be a valid index there.
    moves.push_back(PlaceOf(model.Root, bone, pose) * glm::inverse(PlaceOf(model.Root, bone)));
  }
  Mesh result = mesh;
  for (Vertex& corner : result.Corners) {
    corner.Position = moves[corner.Bone] * glm::vec4(corner.Position, 1);
    corner.Normal = glm::mat3(moves[corner.Bone]) * corner.Normal;
  }
  return result;
}

}  // namespace assetgen
