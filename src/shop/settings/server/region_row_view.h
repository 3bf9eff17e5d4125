#pragma once

#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"
#include "services/network/connection/ping_provider.h"

namespace ringfall::shop {

// One region in a list, with its round-trip time.
class SelectRegionRowView final : public Component {
 public:
  // What SetPing takes besides milliseconds.
  static constexpr int kUnknownPing = -1;
  static constexpr int kAwaitedPing = 0;

  services::CloudRegionCode Region() const { return _region; }
  void SetRegion(services::CloudRegionCode region) { _region = region; }
  void SetPing(int ping);
  void SetInteractable(bool isInteractable) { SelectButton->SetInteractable(isInteractable); }
  // Replaces an earlier callback.
  void SetSelectCallback(Delegate<> onSelect);

  Handle<Text> Label;
  Handle<Button> SelectButton;
  // Takes the colour of the ping.
  Handle<Image> ButtonImage;
  // Active in the row of the region that the player is in.
  Handle<SceneObject> CurrentMark;

 private:
  services::CloudRegionCode _region = services::CloudRegionCode::none;
};

// The rows of one list.
class RegionRows {
 public:
  // The row waits for its first ping, and cannot be chosen until then.
  void Add(SelectRegionRowView& row, services::CloudRegionCode region);
  // Regions that have answered can be chosen, except for the current one.
  void ShowPings(const services::RegionPings& pings, services::CloudRegionCode current) const;

 private:
  std::map<services::CloudRegionCode, Handle<SelectRegionRowView>> _rows;
};

}  // namespace ringfall::shop
