#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"

namespace ringfall::game {

class ICameraControllerSwitcher;
class ICharacter;

// Puts the fists in the local player's hand, and keeps their model placed for the camera.
class IWeaponDefaultSelector : public virtual IDisposable {
 public:
  virtual void Initialize(Handle<ICharacter> owner) = 0;
  virtual void Select() = 0;
};

class WeaponDefaultSelector final : public IWeaponDefaultSelector, public Listener {
 public:
  using Inject = Needs<ICameraControllerSwitcher>;
  explicit WeaponDefaultSelector(std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher);

  void Initialize(Handle<ICharacter> owner) override;
  void Select() override;
  void Dispose() override;

 private:
  void UpdateDefaultWeaponState();

  std::shared_ptr<ICameraControllerSwitcher> _cameraControllerSwitcher;
  Handle<ICharacter> _owner;
};

}  // namespace ringfall::game
