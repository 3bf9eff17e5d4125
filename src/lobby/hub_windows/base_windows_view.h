/*
 * Shows and hides the hub window as its controller raises Open and Close.
 */
#pragma once

#include "core/windows/window_view.h"
#include "lobby/hub_windows/base_windows.h"

namespace ringfall::lobby {

class BaseWindowsView final : public core::WindowView<EBaseWindowsLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EBaseWindowsLogicUnit> binder) override {
    // Stored first, since the next call is not passed the binder.
    _binder = binder;
    ShowAndHideOn(EBaseWindowsLogicUnit::Open, EBaseWindowsLogicUnit::Close);
  }
};

}  // namespace ringfall::lobby
