#pragma once

#include "core/lbv/view.h"
#include "game/hud/switchboard/hud_controller.h"
#include "kestrel/support/ordered_map.h"

namespace kestrel {
class CanvasGroup;
class RectTransform;
}  // namespace kestrel

namespace ringfall::game {

// A hidden widget stays active, so that its own view keeps running.
class HudControllerView final : public core::View<EHudControllerLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EHudControllerLogicUnit> binder) override;

  Handle<SceneObject> HudParent;
  // One for every element.
  OrderedMap<EHudControllerElement, Handle<CanvasGroup>> Elements;

 private:
  void InitializeView(bool isDebugBuild);
  void SetAll(bool isShown);
  void SetState(HudElementState state);
  RectTransform& TransformOf(EHudControllerElement element) const;
  bool IsSwitchable(EHudControllerElement element) const;

  bool _isDebugBuild = true;
};

}  // namespace ringfall::game
