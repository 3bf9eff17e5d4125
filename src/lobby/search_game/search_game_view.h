/*
 * Shows and hides the search panel on the controller's Open and Close events; it sends nothing
 * back.
 */
#pragma once

#include "core/windows/window_view.h"
#include "lobby/search_game/search_game.h"

namespace ringfall::lobby {

class SerachGameView final : public core::WindowView<ESerchGameLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ESerchGameLogicUnit> binder) override {
    _binder = binder;
    ShowAndHideOn(ESerchGameLogicUnit::Open, ESerchGameLogicUnit::Close);
  }
};

}  // namespace ringfall::lobby
