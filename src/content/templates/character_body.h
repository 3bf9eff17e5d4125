#pragma once

#include <string_view>

#include "kestrel/scene/scene_object.h"

namespace ringfall::content {

// Makes an object a figure to look at: the skin's model, its animator and its attachment points.
void AddCharacterFigure(SceneObject& root, std::string_view skinName);

// The figure, and all else that the views of a player or a bot need: a physics body with its
// capsule, and the hit zones. The origin is between the feet.
void AddCharacterBody(SceneObject& root, std::string_view skinName);

}  // namespace ringfall::content
