#include "content/screens/hud/sights.h"

#include "content/kit/panels.h"

namespace ringfall::content {
namespace {

constexpr float kLensSize = 720;
// Enough to reach the edges of the widest and the tallest screen.
constexpr float kSurroundSize = 4000;

void AddScope(Widget hud) {
  const Widget scope = AddArea(hud, "SniperScope").Hidden();
  AddIcon(scope, "Lens", "Scope").Size(kLensSize);
  // The surround overlaps the lens's black rim, so that no seam shows.
  const float distance = (kLensSize + kSurroundSize) / 2 - 4;
  for (const Vec2& side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    AddBox(scope, "Surround", Rgb(0x000000)).Size(kSurroundSize).At(kCenter, side * distance);
  }
}

}  // namespace

void AddSights(Widget hud) {
  AddScope(hud);
  // The camera moves these two. As children of the HUD itself, a layout would move them back.
  const Widget sights = AddArea(hud, "Sights");
  AddIcon(sights, "Crosshire", "Crosshair").Size(44);
  AddIcon(sights, "CrosshireHit", "HitMarker").Size(64).Hidden();
}

}  // namespace ringfall::content
