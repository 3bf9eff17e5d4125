#pragma once

#include "content/kit/labels.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/scroll_list.h"

namespace ringfall::content {

struct ListParts {
  // The clipped rectangle, with the ScrollList.
  Widget View;
  // The parent of the rows.
  Widget Content;
};

// Scrolls up and down; each row needs a height.
ListParts AddList(Widget parent, std::string name, float spacing = 8);
// Scrolls sideways; each item needs a width.
ListParts AddStrip(Widget parent, std::string name, float spacing = theme::kGap);
// Scrolls up and down, and sizes its cells itself.
ListParts AddGridList(Widget parent, std::string name, int columns, float rowHeight);

// A row of buttons of which one is marked. Tapping a tab selects it.
class TabBar final : public Component {
 public:
  // The tab's button, whose page, if it has one, is active only while the tab is selected.
  Widget AddTab(std::string name, const Words& words, Handle<SceneObject> page = {});
  void Select(int index);

  Event<int> OnSelect;

 private:
  struct Tab {
    Handle<SceneObject> Mark;
    Handle<Text> Label;
    Handle<SceneObject> Page;
  };

  void Show();

  std::vector<Tab> _tabs;
  int _selected = 0;
};

// Holds an empty TabBar.
Widget AddTabs(Widget parent, std::string name);

}  // namespace ringfall::content
