#pragma once

#include <optional>

#include "game/characters/camera/avatar_camera.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/magazine/magazine.h"

namespace ringfall::game {

class ICameraControllerSwitcher;
class IInputController;

// The scope: always in first person, with slower aim. It comes down for a reload and goes up again.
class SniperWeaponAimBehavior final : public IWeaponAimBehavior, public Listener {
 public:
  static constexpr float SensetiveRation = 0.16f;

  // All three are null unless the weapon is the local player's.
  SniperWeaponAimBehavior(std::shared_ptr<IInputController> input,
                          std::shared_ptr<IHudController> hud,
                          std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher);

  bool AimState() const override { return _aimState; }
  void SetWeapon(Handle<IWeapon> weapon) override;
  void SetAvatarCameraController(std::shared_ptr<IAvatarCameraController> camera) override {
    _camera = camera;
  }
  void StartAim() override;
  void StopAim() override;
  void Dispose() override;

 private:
  void OnReload(EReloadState state);
  void SetFov(ECameraFovState state);
  void ShowScope(bool isUp);
  bool IsLootInReach() const;

  std::shared_ptr<IInputController> _input;
  std::shared_ptr<IHudController> _hud;
  std::shared_ptr<ICameraControllerSwitcher> _cameraSwitcher;
  Handle<IWeapon> _weapon;
  std::weak_ptr<IAvatarCameraController> _camera;
  bool _aimState = false;
  bool _returnsToAim = false;
  // What to go back to; present only while this scope has changed it.
  std::optional<ECameraControllerType> _cameraBeforeAim;
  std::optional<float> _normalSensitivity;
};

}  // namespace ringfall::game
