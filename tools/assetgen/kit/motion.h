#pragma once

#include "assetgen/kit/model.h"

namespace assetgen {

// How far one node is from its rest; `Move` is in its parent's space.
struct Shift {
  vec3 Move{0};
  quat Turn{1, 0, 0, 0};
  vec3 Scale{1};
};

// By node name; a node left out is at rest.
using Pose = std::map<std::string, Shift>;

// A value that eases from key to key, and holds before the first and after the last.
template <typename Value = float>
Value Ease(float time, std::initializer_list<Key<Value>> keys) {
  const Key<Value>* last = keys.begin();
  for (const Key<Value>& key : keys) {
    if (time < key.Seconds && &key != last) {
      return glm::mix(last->At, key.At, glm::smoothstep(last->Seconds, key.Seconds, time));
    }
    last = &key;
  }
  return last->At;
}

// One sine wave as `phase` goes from 0 to 1.
float Wave(float phase);

// Samples `poseAt` from 0 to 1. The clip sets every one of `nodes`, whether it moves or not.
Clip Animate(std::string name, float seconds, const Node& root, std::span<const std::string> nodes,
             const std::function<Pose(float)>& poseAt);

// From the named node's space to the model's, in that pose.
mat4 PlaceOf(const Node& root, std::string_view name, const Pose& pose = {});

// A skinned mesh as it looks in that pose.
Mesh Deformed(const Mesh& mesh, const Model& model, const Pose& pose);

}  // namespace assetgen
