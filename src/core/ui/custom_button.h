#pragma once

#include "kestrel/ui/control.h"

namespace ringfall::core {

// A button that is read for as long as it is held, such as the trigger.
class CustomButton final : public Button {
 public:
  // A hold that has once been found not interactable is over until the next press.
  bool IsButtonPressed() {
    _isButtonPressed = _isButtonPressed && IsPressed() && IsInteractable();
    return _isButtonPressed;
  }

  void OnPointerDown(const PointerEvent& event) override {
    Button::OnPointerDown(event);
    _isButtonPressed = true;
  }

 private:
  bool _isButtonPressed = false;
};

}  // namespace ringfall::core
