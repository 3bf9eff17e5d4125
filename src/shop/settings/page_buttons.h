#pragma once

#include "kestrel/ui/control.h"

namespace ringfall::shop {

// The buttons of each settings window that is reached from the general one.
struct SettingsPageButtons {
  void Connect(Delegate<> open, Delegate<> back, Delegate<> close) const {
    Open->OnClick.Add(std::move(open));
    Back->OnClick.Add(std::move(back));
    Close->OnClick.Add(std::move(close));
  }

  // This one lies outside the window.
  Handle<Button> Open;
  Handle<Button> Back;
  Handle<Button> Close;
};

}  // namespace ringfall::shop
