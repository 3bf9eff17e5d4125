/*
 * Declares the view that pairs each tab button with a type and a window, and shows the window
 * whose type is chosen.
 */
#pragma once

#include "core/lbv/view.h"
#include "game/hud/players_table/tab_menu.h"
#include "kestrel/ui/control.h"

namespace ringfall::game {

struct TabInfo {
  Handle<kestrel::Button> Button;
  EGameTabType WindowType{};
  Handle<SceneObject> Window;
};

class TabMenuControllerView final : public core::View<ETabMenuLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ETabMenuLogicUnit> binder) override;

  // Each type should appear once, since every matching entry sends its own OnChangeTab.
  std::vector<TabInfo> TabInfos;

 private:
  void OpenTab(EGameTabType type);
};

}  // namespace ringfall::game
