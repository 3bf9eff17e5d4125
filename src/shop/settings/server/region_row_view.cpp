/*
 * Shows the ping of each region in its row and decides which rows can be pressed. RegionRows finds
 * a row by its region and passes the ping on to SetPing, which picks the text and the colour.
 */
#include "shop/settings/server/region_row_view.h"

#include "kestrel/support/text.h"

namespace ringfall::shop {
namespace {

// Milliseconds.
constexpr int kGoodPing = 75;
constexpr int kFairPing = 150;

// Both limits are inclusive: 75 is green, 76 and 150 are yellow, 151 is red.
Color ColorOf(int ping) {
  const Color green(0, 1, 0, 1);
  const Color yellow(1, 0.92156863f, 0.015686275f, 1);
  const Color red(1, 0, 0, 1);
  return 0.7f * (ping <= kGoodPing ? green : ping <= kFairPing ? yellow : red);
}

}  // namespace

// The colour changes with a measured ping alone. While waiting or unknown, the button keeps its
// earlier colour.
void SelectRegionRowView::SetPing(int ping) {
  const std::string name = ToUpper(EnumName(_region));
  if (ping == kUnknownPing) {
    Label->SetText(name + ": unknow");
  } else if (ping == kAwaitedPing) {
    Label->SetText(name + ": wait..");
  } else if (ping > 0) {
    Label->SetText(fmt::format("{}: {} ms.", name, ping));
    ButtonImage->SetColor(ColorOf(ping));
  }
}

void SelectRegionRowView::SetSelectCallback(Delegate<> onSelect) {
  // Add appends, so without this an earlier callback would also run.
  SelectButton->OnClick.Clear();
  SelectButton->OnClick.Add(std::move(onSelect));
}

void RegionRows::Add(SelectRegionRowView& row, services::CloudRegionCode region) {
  row.Object().SetName(EnumName(region));
  row.SetRegion(region);
  row.SetPing(SelectRegionRowView::kAwaitedPing);
  row.SetInteractable(false);
  // A region added twice keeps the later row, and the earlier one gets no more pings.
  _rows[region] = row;
}

void RegionRows::ShowPings(const services::RegionPings& pings,
                           services::CloudRegionCode current) const {
  for (const auto& [region, row] : _rows) {
    // With no result at all, every row becomes unknown. A region missing from a result gives null,
    // and its row stays as it was.
    const int* ping = pings ? pings->Find(region) : &SelectRegionRowView::kUnknownPing;
    if (row && ping != nullptr) {
      row->SetPing(*ping);
      row->SetInteractable(region != current && *ping > 0);
      row->CurrentMark->SetActive(region == current);
    }
  }
}

}  // namespace ringfall::shop
