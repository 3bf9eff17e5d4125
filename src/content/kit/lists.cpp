/*
 * Builds scrolling lists and a tab bar. AddScroller makes the clipped view and its content, and
 * the three list functions choose the axis and the layout that fits the content to its rows.
 * TabBar keeps the selected index, and Show brings marks, label colours and pages in line with it.
 */
#include "content/kit/lists.h"

#include "content/kit/buttons.h"
#include "content/kit/panels.h"

namespace ringfall::content {
namespace {

// Between the rows and the bar that shows the position.
constexpr float kBarRoom = 10;

ListParts AddScroller(Widget parent, std::string name, Vec2 axes) {
  const Widget view = AddArea(parent, std::move(name)).Clipped();
  // At sets the pivot to the top left. Fitted later pins the scrolling axis to that pivot, so the
  // content grows away from this corner.
  const ListParts parts{view, AddArea(view, "Content").At(kTopLeft)};
  ScrollList& list = parts.View.Add<ScrollList>();
  list.Content = parts.Content;
  list.Axes = axes;
  list.BarColor = WithAlpha(theme::kMutedText, 0.5f);
  return parts;
}

}  // namespace

ListParts AddList(Widget parent, std::string name, float spacing) {
  const ListParts list = AddScroller(parent, std::move(name), {0, 1});
  list.Content.Column(spacing, {0, 0, kBarRoom, 0}).Fitted();
  return list;
}

ListParts AddStrip(Widget parent, std::string name, float spacing) {
  const ListParts list = AddScroller(parent, std::move(name), {1, 0});
  list.Content.Row(spacing, {0, 0, 0, kBarRoom}).Fitted();
  return list;
}

ListParts AddGridList(Widget parent, std::string name, int columns, float rowHeight) {
  const ListParts list = AddScroller(parent, std::move(name), {0, 1});
  list.Content.Grid(columns, rowHeight, theme::kGap, {0, 0, kBarRoom, 0}).Fitted();
  return list;
}

Widget TabBar::AddTab(std::string name, const Words& words, Handle<SceneObject> page) {
  const Widget tab = MakeButton(AddArea(Object(), std::move(name)));
  const Widget mark = AddBox(tab, "Mark", theme::kAccent).Rounded(theme::kRadius - 3);
  const Widget label = AddHeading(tab, "Label", words).FontSize(theme::kBodySize).Margin({10, 2});
  // The index is taken before push_back, so the first tab gets 0. It stays right because tabs are
  // not removed.
  tab.Get<Button>().OnClick.Add(this, [this, index = std::ssize(_tabs)] { Select(index); });
  _tabs.push_back({mark, label, page});
  // Switches the new tab's page off at once unless the tab is the selected one. The first tab is
  // selected from the start, without OnSelect.
  Show();
  return tab;
}

void TabBar::Select(int index) {
  // The exchange stores the new index and returns the old one, so selecting the same tab again
  // does nothing.
  if (std::exchange(_selected, index) != index) {
    Show();
    // Comes after Show, so listeners find the new page active.
    OnSelect(index);
  }
}

void TabBar::Show() {
  for (int i = 0; i < std::ssize(_tabs); ++i) {
    _tabs[i].Mark->SetActive(i == _selected);
    _tabs[i].Label->SetColor(i == _selected ? theme::kOnAccent : theme::kMutedText);
    if (_tabs[i].Page) {
      _tabs[i].Page->SetActive(i == _selected);
    }
  }
}

Widget AddTabs(Widget parent, std::string name) {
  const Widget bar = AddBox(parent, std::move(name), theme::kWell).Rounded(theme::kRadius);
  bar.Add<TabBar>();
  return bar.Height(56).Row(4, 4);
}

}  // namespace ringfall::content
