/*
 * Declares the view of the map carousel, which remembers the last map it was given so that it can
 * translate its texts again.
 */
#pragma once

#include "core/lbv/view.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"
#include "lobby/map_selector/map_selector.h"

namespace ringfall::lobby {

class MapSelectorControllerView final : public core::View<EMapSelectorLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EMapSelectorLogicUnit> binder) override;

  Handle<Button> LeftButton;
  Handle<Button> RightButton;
  Handle<Image> MapIcon;
  Handle<Text> MapNameText;
  Handle<Text> DescriptionText;

 private:
  void ShowMap(const MapInfoData& map);
  void Retranslate();

  // Empty until the first ShowMapInfo event.
  std::optional<MapInfoData> _map;
};

}  // namespace ringfall::lobby
