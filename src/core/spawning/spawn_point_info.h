#pragma once

#include <string>

#include "kestrel/scene/scene_object.h"

namespace ringfall::core {

// A place in the world where something may appear.
struct SpawnPointInfo {
  SpawnPointInfo(const Vec3& position, const Quat& rotation, std::string id)
      : Position(position), Rotation(rotation), Id(std::move(id)) {}
  // Takes the object's pose as it is now.
  SpawnPointInfo(const SceneObject& transform, std::string id)
      : SpawnPointInfo(transform.Position(), transform.Rotation(), std::move(id)) {}

  Vec3 Position;
  Quat Rotation;
  std::string Id;
};

}  // namespace ringfall::core
