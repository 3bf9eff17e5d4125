#pragma once

#include <optional>

#include "kestrel/scene/scene_object.h"
#include "kestrel/support/json.h"
#include "kestrel/support/math.h"

// What a player would see, and could press, on the current engine's screen. `pattern` is an
// object's name or the end of its path; of several that match, any one will do.
namespace ringfall::drive {

// An object that is not on a canvas counts as visible while it is active.
bool IsAnyVisible(std::string_view pattern);
// The first active object that is in the world, not on a canvas; null when there is none.
SceneObject* FindInWorld(std::string_view pattern);
std::optional<Vec2> FindPressPoint(std::string_view pattern);
std::string ExplainUnpressable(std::string_view pattern);

// By path. A path that repeats gets "#2", "#3" and so on.
Json ListVisibleTexts();
Json ListPressablePaths();

}  // namespace ringfall::drive
