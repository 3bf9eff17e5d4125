/*
 * Declares the view of the region list: the current region's text, the button that toggles the
 * list, and the list that receives the rows.
 */
#pragma once

#include "core/lbv/view.h"
#include "lobby/region_selector/select_region.h"

namespace ringfall::lobby {

class SelectRegionView final : public core::View<ESelectRegionLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ESelectRegionLogicUnit> binder) override;

  Handle<Text> CurrentRegionText;
  Handle<Button> ListRegionButton;
  Handle<SceneObject> List;
};

}  // namespace ringfall::lobby
