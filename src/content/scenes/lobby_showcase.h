#pragma once

#include "content/scenes/world.h"
#include "kestrel/ui/canvas.h"
#include "shop/showcase/avatar_input_view.h"

namespace ringfall::content {

struct ShowcaseParts {
  shop::LobbyAvatarInputView& Input;
  SceneObject& ModelParent;
};

// The lobby's camera, the touch areas and the pools of the figure on the podium. While `shop` is
// shown, the figure is seen `besideShop` canvas units to the right of the screen's middle.
ShowcaseParts AddShowcase(const World& world, Handle<CanvasGroup> shop, float besideShop);

}  // namespace ringfall::content
