#pragma once

#include "core/windows/window_view.h"
#include "kestrel/ui/control.h"
#include "lobby/select_mode/select_mode.h"

namespace ringfall::lobby {

class SelectModeView final : public core::FadingWindowView<ESelectModeLogicUnit> {
 public:
  struct Mode {
    // Holds the button and the art.
    Handle<SceneObject> AreaObject;
    Handle<kestrel::Button> Button;
  };

  void BinderInitialize(core::BinderRef<ESelectModeLogicUnit> binder) override;

  Mode Survival;
  Mode Deathmatch;
  Mode Polygon;
  Handle<Button> CloseButton;
  // All of the screen round the window.
  Handle<Button> CloseAreaButton;

 private:
  void Connect(const Mode& mode, ESelectModeLogicUnit setVisible, ESelectModeLogicUnit press);
  void Choose(ESelectModeLogicUnit press);
};

}  // namespace ringfall::lobby
