#pragma once

#include "core/lbv/view.h"
#include "game/hud/input/input_controller.h"

namespace kestrel {
class Button;
}
namespace ringfall::core {
class CustomButton;
class StickController;
}  // namespace ringfall::core

namespace ringfall::game {

class TouchControll;

// Reports the on-screen controls, and the few keys that have none. It updates after the stick and
// the aim zone, and lies outside the HUD's root, so that it runs while that is off.
class InputControllerView final : public core::View<EInputLogicUnit> {
 public:
  static constexpr const char* kAimAxisX = "Mouse X";
  static constexpr const char* kAimAxisY = "Mouse Y";

  void BinderInitialize(core::BinderRef<EInputLogicUnit> binder) override;
  void Update(float deltaTime) override;

  Handle<Button> JumpButton, ActionButton, AimButton, SwitchCameraButton, InventoryButton,
      AirdropButton, ReloadButton, AidKitButton;
  Handle<core::CustomButton> ShotButton, ShotButtonForSniper, FistAttackButton;
  Handle<core::StickController> MoveStickController;
  Handle<TouchControll> AimTouchControll;

 private:
  void SendAxes();
  void SendShot();
  void SendKeys();
};

}  // namespace ringfall::game
