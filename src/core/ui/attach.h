#pragma once

#include "kestrel/scene/scene_object.h"

namespace ringfall::core {

// Makes a pooled row or tile the last item of a list.
inline void AttachToList(SceneObject& item, SceneObject& list) {
  item.SetParent(&list, EKeep::LocalPose);
  item.SetLocalPose({}, kNoRotation);
  item.SetLocalScale(Vec3(1));
}

}  // namespace ringfall::core
