#include "lobby/hub_windows/place_states.h"

#include "game/characters/player/player.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/weapons/weapon.h"

namespace ringfall::lobby {

using namespace game;

PlaceState::PlaceState(Container& container, Handle<IPlayer> localPlayer)
    : _hud(container.Resolve<IHudController>()),
      _dialoguesCamera(container.Resolve<IDialoguesCamera>()),
      _input(container.Resolve<IInputController>()),
      _cameraSwitcher(container.Resolve<ICameraControllerSwitcher>()),
      _mainWindow(container.Resolve<IBaseWindowsController>()),
      _localPlayer(std::move(localPlayer)) {}

void PlaceState::Arrive(EDialogType viewpoint) {
  SetMenuMode(*_input, true);
  StopAiming();
  _mainWindow->Close();
  _currentCameraControllerType = _cameraSwitcher->CurrentType();
  _cameraSwitcher->SetCameraController(ECameraControllerType::Dialogues);
  _dialoguesCamera->SetCamera(viewpoint);
}

void PlaceState::Depart() {
  SetMenuMode(*_input, false);
  _dialoguesCamera->Break();
  _cameraSwitcher->SetCameraController(_currentCameraControllerType);
  _mainWindow->Show();
}

void PlaceState::StopAiming() const {
  const auto weapon = _localPlayer->WeaponsContainer()->CurrentWeapon();
  if (weapon && weapon->AimBehavior()->AimState()) {
    weapon->AimBehavior()->StopAim();
  }
}

ShopSkinsState::ShopSkinsState(Container& container, Handle<IPlayer> localPlayer)
    : PlaceState(container, std::move(localPlayer)),
      _shop(container.Resolve<shop::IShopSkinsController>()) {}

void ShopSkinsState::OnEnter(EBaseWindowType /*pastState*/) {
  Arrive(EDialogType::ShopSkins);
  _hud->DeactivateHudRoot();
}

void ShopSkinsState::OnExit(EBaseWindowType /*nextState*/) {
  _hud->ActivateHudRoot();
  Depart();
}

void ShopSkinsState::ListenToWindow() {
  _shop->SubscribeWindowResult({this, &ShopSkinsState::Follow});
  _shop->Show();
}

void ShopSkinsState::Follow(shop::EShopSkinsWindowResult result) {
  if (result == shop::EShopSkinsWindowResult::OnClose) {
    Switch(EBaseWindowType::MainMenu);
  }
}

DialoguesState::DialoguesState(Container& container, Handle<IPlayer> localPlayer)
    : PlaceState(container, std::move(localPlayer)),
      _window(container.Resolve<IDialoguesController>()),
      _scripts(container.Resolve<IDialoguesDataProvider>()),
      _zones(container.Resolve<IBasePlaceTriggerController>()) {}

void DialoguesState::OnEnter(EBaseWindowType /*pastState*/) {
  const EDialogType type = DialogueOfZone();
  ShowHudElements(false);
  Arrive(type);
  _window->Show();
  _dialoguesCamera->Subscribe(
      {this, [this, type] { _window->SetDialog(_scripts->GetDialogue(type)); }});
}

void DialoguesState::OnExit(EBaseWindowType /*nextState*/) {
  ShowHudElements(true);
  _window->Close();
  Depart();
}

void DialoguesState::ListenToWindow() {
  _window->SubscribeWindowResult({this, [this] { Switch(EBaseWindowType::MainMenu); }});
}

EDialogType DialoguesState::DialogueOfZone() const {
  if (_zones->CurrentPlaceTrigger() != EBasePlaceTrigger::Rank) {
    throw Error("Unknown place trigger: {}", _zones->CurrentPlaceTrigger());
  }
  return EDialogType::Rank;
}

void DialoguesState::ShowHudElements(bool areShown) const {
  _hud->SetElementState(EHudControllerElement::WeaponSelector, areShown);
  _hud->SetElementState(EHudControllerElement::SwitchCameraButton, areShown);
}

}  // namespace ringfall::lobby
