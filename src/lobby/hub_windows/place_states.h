#pragma once

#include "core/lifecycle/kestrel_api.h"
#include "game/hud/cameras/camera_switcher.h"
#include "game/hud/switchboard/hud_controller.h"
#include "lobby/dialogue_camera/dialogues_camera.h"
#include "lobby/dialogues/dialogues.h"
#include "lobby/hub_windows/window_states.h"
#include "lobby/place_triggers/place_trigger.h"
#include "shop/skins_window/shop_skins.h"

namespace ringfall::lobby {

// Base of the states that stop the player in a zone, and take the camera to its viewpoint.
class PlaceState : public HubState {
 protected:
  PlaceState(Container& container, Handle<game::IPlayer> localPlayer);

  void Arrive(EDialogType viewpoint);
  // Goes back to the camera that the player had.
  void Depart();

  const std::shared_ptr<game::IHudController> _hud;
  const std::shared_ptr<IDialoguesCamera> _dialoguesCamera;
  const Handle<game::IPlayer> _localPlayer;

 private:
  void StopAiming() const;

  std::shared_ptr<game::IInputController> _input;
  std::shared_ptr<game::ICameraControllerSwitcher> _cameraSwitcher;
  std::shared_ptr<IBaseWindowsController> _mainWindow;
  game::ECameraControllerType _currentCameraControllerType = game::ECameraControllerType::None;
  // Relative to the player. A rig takes its pitch from the camera that it is handed.
  Quat _cameraRotation;
};

// The shop's panel stands in the world and is always shown: this state only brings the camera,
// and turns the player to it, so that a skin is seen from the front.
class ShopSkinsState final : public PlaceState {
 public:
  ShopSkinsState(Container& container, Handle<game::IPlayer> localPlayer);

  void OnEnter(EBaseWindowType pastState) override;
  void OnExit(EBaseWindowType nextState) override;

 private:
  void ListenToWindow() override;
  void Follow(shop::EShopSkinsWindowResult result);
  Routine FaceCamera();
  SceneObject& Figure() const;

  std::shared_ptr<shop::IShopSkinsController> _shop;
  std::shared_ptr<core::IKestrelAPI> _api;
  RoutineHandle _turning;
  Quat _arrivalRotation;
};

class DialoguesState final : public PlaceState {
 public:
  DialoguesState(Container& container, Handle<game::IPlayer> localPlayer);

  void OnEnter(EBaseWindowType pastState) override;
  void OnExit(EBaseWindowType nextState) override;

 private:
  void ListenToWindow() override;
  EDialogType DialogueOfZone() const;
  void ShowHudElements(bool areShown) const;

  std::shared_ptr<IDialoguesController> _window;
  std::shared_ptr<IDialoguesDataProvider> _scripts;
  std::shared_ptr<IBasePlaceTriggerController> _zones;
};

}  // namespace ringfall::lobby
