/*
 * Draws the region list from the controller's events and sends presses of the list button back.
 */
#include "lobby/region_selector/select_region_view.h"

#include "core/ui/attach.h"

namespace ringfall::lobby {

void SelectRegionView::BinderInitialize(core::BinderRef<ESelectRegionLogicUnit> binder) {
  using enum ESelectRegionLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(SwitchListState, List, &SceneObject::SetActive);
  _binder->AddListenerObject(AttachRegionRow, this,
                             [this](SceneObject* row) { core::AttachToList(*row, *List); });
  // The name is empty when the selected region is none, so a placeholder is drawn in its place.
  _binder->AddListenerObject(DrawCurrentRegion, this, [this](const std::string& name) {
    CurrentRegionText->SetText("CURRENT REGION: " + (name.empty() ? "UNKNOW" : name));
  });
  ListRegionButton->OnClick.Add(Sender(ListButtonPressed));
}

}  // namespace ringfall::lobby
