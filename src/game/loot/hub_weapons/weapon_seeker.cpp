/*
 * Remembers the weapon model in sight and fits the search for it to the camera. It casts no ray
 * itself: it sends a viewport point and a ray length over the binder, and the model found comes
 * back the same way. BinderInitialize must come before Initialize, which sends the first values at
 * once.
 */
#include "game/loot/hub_weapons/weapon_seeker.h"

#include "game/hud/cameras/camera_switcher.h"

namespace ringfall::game {

WeaponSeeker::WeaponSeeker(std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher)
    : _cameraControllerSwitcher(std::move(cameraSwitcher)) {}

void WeaponSeeker::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  binder->AddListenerObject(LogicUnit::SetCurrentWeaponObject, this,
                            &WeaponSeeker::SetCurrentWeaponObject);
}

void WeaponSeeker::Initialize() {
  _cameraControllerSwitcher->OnChangeCamera.Add(this, &WeaponSeeker::SetCameraParameters);
  // The event tells of later changes only, so the camera in use now is handled here.
  SetCameraParameters(_cameraControllerSwitcher->CurrentType());
}

void WeaponSeeker::Dispose() {
  _cameraControllerSwitcher->OnChangeCamera.RemoveAll(this);
  OnChangeWeaponUnderCursor.Clear();
}

// For any other camera type the values sent last stay in force.
void WeaponSeeker::SetCameraParameters(ECameraControllerType type) {
  if (type == ECameraControllerType::ThirdPerson) {
    _binder->InvokeEvent(LogicUnit::SetViewportValues, ThirdPersonViewportValues);
    _binder->InvokeEvent(LogicUnit::SetRayDistance, ThirdPersonRayDistance);
  } else if (type == ECameraControllerType::FirstPerson) {
    _binder->InvokeEvent(LogicUnit::SetViewportValues, FirstPersonViewportValues);
    _binder->InvokeEvent(LogicUnit::SetRayDistance, FirstPersonRayDistance);
  }
}

void WeaponSeeker::SetCurrentWeaponObject(Handle<SceneObject> model) {
  // Stored first, so that a handler that asks for CurrentWeaponObject gets the new model.
  _currentWeaponObject = model;
  OnChangeWeaponUnderCursor(static_cast<bool>(model));
}

}  // namespace ringfall::game
