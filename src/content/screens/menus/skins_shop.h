#pragma once

#include "content/kit/widget.h"
#include "shop/skins_window/shop_skins_view.h"

namespace ringfall::content {

// Two rows of four tiles need about this much.
inline constexpr Vec2 kSkinsShopSize{760, 604};

// The shop's panel, which fills its place and starts hidden, and the pool of its tiles.
shop::ShopSkinsView& AddSkinsShop(Widget place);
// The same on a board in the world. It takes touches only from a camera at the viewpoint.
shop::ShopSkinsView& AddSkinsShopBoard(const SceneObject& board, Handle<SceneObject> viewpoint);

}  // namespace ringfall::content
