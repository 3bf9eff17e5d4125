/*
 * Switches the tab windows so that only those of the chosen type are active. Clicks and the
 * controller's OpenTab message share one path, so subscribers are told in both cases.
 */
#include "game/hud/players_table/tab_menu_view.h"

#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

void TabMenuControllerView::BinderInitialize(core::BinderRef<ETabMenuLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(ETabMenuLogicUnit::OpenTab, this, &TabMenuControllerView::OpenTab);
  // Buttons are connected once, so TabInfos has to be filled before this runs. The lambda copies
  // the type and does not depend on the list element later.
  for (const TabInfo& tab : TabInfos) {
    tab.Button->OnClick.Add(this, [this, type = tab.WindowType] { OpenTab(type); });
  }
}

void TabMenuControllerView::OpenTab(EGameTabType type) {
  for (const TabInfo& tab : TabInfos) {
    tab.Window->SetActive(tab.WindowType == type);
    if (tab.WindowType == type) {
      // Sent from inside the match, so a type with no entry hides every window and reports
      // nothing.
      _binder->InvokeEvent(ETabMenuLogicUnit::OnChangeTab, type);
    }
  }
}

}  // namespace ringfall::game
