/*
 * Finds a character's attachment points by a linear search over string keys; the enum lookup
 * searches for the enumerator's name and throws where the string lookup returns empty.
 */
#include "game/characters/avatar/avatar_transform_points.h"

#include "kestrel/scene/scene_object.h"
#include "kestrel/support/error.h"

namespace ringfall::game {

Handle<SceneObject> AvatarTransformPoints::GetTransformByKey(std::string_view key) const {
  const auto found = std::ranges::find(TransformInfos, key, &TransformInfo::Key);
  return found == TransformInfos.end() ? nullptr : found->Transform;
}

SceneObject& AvatarTransformPoints::Point(ETransformPointKeys key) const {
  const auto point = GetTransformByKey(EnumName(key));
  // An entry whose Transform is empty ends here too.
  if (!point) {
    throw Error("Error. {} has no attachment point {}.", Object().Name(), key);
  }
  return *point;
}

}  // namespace ringfall::game
