#pragma once

#include <memory>

#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"

namespace ringfall::game {

class IAvatarCameraController;
class IHudController;
class IWeapon;

// How a weapon aims: what that does to the camera, the HUD and the model.
class IWeaponAimBehavior : public virtual IDisposable {
 public:
  virtual bool AimState() const = 0;
  virtual void SetWeapon(Handle<IWeapon> weapon) = 0;
  // May be null.
  virtual void SetAvatarCameraController(std::shared_ptr<IAvatarCameraController> camera) = 0;
  virtual void StartAim() = 0;
  virtual void StopAim() = 0;

  Event<bool> OnChangeAimState;
};

class NothingWeaponAimBehavior final : public IWeaponAimBehavior {
 public:
  bool AimState() const override { return false; }
  void SetWeapon(Handle<IWeapon>) override {}
  void SetAvatarCameraController(std::shared_ptr<IAvatarCameraController>) override {}
  void StartAim() override {}
  void StopAim() override {}
  void Dispose() override {}
};

// Raises the sights and narrows the view.
class NormalWeaponAimBehavior final : public IWeaponAimBehavior {
 public:
  // Only the local player's weapon gets the HUD.
  explicit NormalWeaponAimBehavior(std::shared_ptr<IHudController> hud);

  bool AimState() const override { return _aimState; }
  void SetWeapon(Handle<IWeapon> weapon) override { _weapon = std::move(weapon); }
  void SetAvatarCameraController(std::shared_ptr<IAvatarCameraController> camera) override {
    _camera = camera;
  }
  void StartAim() override { SetAimState(true); }
  void StopAim() override { SetAimState(false); }
  void Dispose() override {}

 private:
  void SetAimState(bool aims);

  std::shared_ptr<IHudController> _hud;
  Handle<IWeapon> _weapon;
  std::weak_ptr<IAvatarCameraController> _camera;
  bool _aimState = false;
};

}  // namespace ringfall::game
