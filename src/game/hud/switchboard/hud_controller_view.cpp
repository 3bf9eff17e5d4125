/*
 * Applies the HUD switchboard's messages to the real widgets. The listeners lead either to the
 * HUD's parent object or, through the Elements map, to a widget's canvas group or transform. Two
 * checks guard the way to a widget: whether the element may be switched at all, and whether this
 * build may show it. The build flag arrives with InitializeView and is read again on later changes
 * of state.
 */
#include "game/hud/switchboard/hud_controller_view.h"

#include "kestrel/scene/scene_object.h"
#include "kestrel/ui/canvas.h"
#include "kestrel/ui/rect_transform.h"

namespace ringfall::game {
namespace {

// Outside a debug build InitializeView hides these two, and SetState then leaves them alone.
bool IsDebugOnly(EHudControllerElement element) {
  return element == EHudControllerElement::PlayersTableButton ||
         element == EHudControllerElement::PlayersTableServiceButtons;
}

}  // namespace

void HudControllerView::BinderInitialize(core::BinderRef<EHudControllerLogicUnit> binder) {
  using enum EHudControllerLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(InitializeView, this, &HudControllerView::InitializeView);
  _binder->AddListenerObject(ShowAllElements, this, [this] { SetAll(true); });
  _binder->AddListenerObject(HideAllElements, this, [this] { SetAll(false); });
  _binder->AddListenerObject(ActivateHudRoot, this, [this] { HudParent->SetActive(true); });
  _binder->AddListenerObject(DeactivateHudRoot, this, [this] { HudParent->SetActive(false); });
  _binder->AddListenerObject(SetElementState, this, &HudControllerView::SetState);
  _binder->AddListenerObject(SetElementAnchors, this, [this](HudElementAnchors anchors) {
    TransformOf(anchors.Element).SetAnchors(anchors.Min, anchors.Max);
  });
  _binder->AddListenerObject(SetElementAnchoredPosition, this, [this](HudElementPosition place) {
    TransformOf(place.Element).SetAnchoredPosition(place.Position);
  });
}

void HudControllerView::InitializeView(bool isDebugBuild) {
  _isDebugBuild = isDebugBuild;
  for (const auto& [element, group] : Elements) {
    // In a debug build nothing is changed here, and the widgets keep the state they already have.
    if (!isDebugBuild && IsDebugOnly(element)) {
      group->SetShown(false);
    }
  }
}

void HudControllerView::SetAll(bool isShown) {
  for (const auto element : Elements.Keys()) {
    // SetState throws for an element that isn't switchable, so the service buttons have to be
    // skipped or the loop would end halfway.
    if (IsSwitchable(element)) {
      SetState({element, isShown});
    }
  }
}

void HudControllerView::SetState(HudElementState state) {
  if (!IsSwitchable(state.Element)) {
    throw Error("Error. Such element {} don't exist.", state.Element);
  }
  // Outside a debug build PlayersTableButton passes the check above and is dropped here without an
  // error, so ShowAllElements can't bring it back.
  if (_isDebugBuild || !IsDebugOnly(state.Element)) {
    Elements.At(state.Element)->SetShown(state.IsShown);
  }
}

RectTransform& HudControllerView::TransformOf(EHudControllerElement element) const {
  // Moving asks for the same check as showing but not for the build check, so PlayersTableButton
  // can be moved in either kind of build.
  if (!IsSwitchable(element)) {
    throw Error("Error. Such element {} doesn't exist.", element);
  }
  return Elements.At(element)->Transform();
}

// Only the kind of build decides whether the service buttons show.
bool HudControllerView::IsSwitchable(EHudControllerElement element) const {
  return element != EHudControllerElement::PlayersTableServiceButtons && Elements.Contains(element);
}

}  // namespace ringfall::game
