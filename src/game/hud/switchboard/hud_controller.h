/*
 * Declares the messages, payloads and interface through which game code controls the HUD without
 * touching its widgets. A call on the interface becomes a message with at most one payload, and a
 * view listening on the same binder applies it. Both ends share the payload structs, so a change
 * to one has to be made in the sender and the listener together.
 */
#pragma once

#include "core/config/configs_provider.h"
#include "core/lbv/binder.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

// These names are the keys of the view's widget map. Asking to switch or move an element that has
// no entry there makes the view throw.
KESTREL_ENUM(EHudControllerElement, ActionButton, AirdropButton, JumpButton, AimButton,
             FistAttackButton, ShotButton, ReloadButton, ShotButtonForSniper, SwitchCameraButton,
             InventoryButton, PlayersTableButton, PlayersTableServiceButtons, AidKitButton,
             MoveStick, WeaponSelector, PlayerHp, PlayerArmor, PlayerStats, Crosshire, SniperScope,
             CrosshireHit, Radar, DamageIndicator, RoomTime);

KESTREL_ENUM(EHudControllerLogicUnit, InitializeView, ShowAllElements, HideAllElements,
             ActivateHudRoot, DeactivateHudRoot, SetElementState, SetElementAnchors,
             SetElementAnchoredPosition);

// Features show, hide and move the HUD's widgets only through this switchboard.
class IHudController : public core::ILogic<EHudControllerLogicUnit> {
 public:
  // Tells the view which kind of build this is. Until then the view acts as in a debug build.
  virtual void Initialize() = 0;
  virtual void ShowAllElements() = 0;
  virtual void HideAllElements() = 0;
  // Works on the HUD's parent object and not on the single widgets, so the state set for each of
  // them is kept.
  virtual void ActivateHudRoot() = 0;
  virtual void DeactivateHudRoot() = 0;
  // The view throws for PlayersTableServiceButtons, and ignores PlayersTableButton outside debug
  // builds.
  virtual void SetElementState(EHudControllerElement elementName, bool state) = 0;
  virtual void SetElementAnchors(EHudControllerElement elementName, const Vec2& anchorMin,
                                 const Vec2& anchorMax) = 0;
  virtual void SetElementAnchoredPosition(EHudControllerElement elementName,
                                          const Vec2& position) = 0;
  // The aim, reload and both shot buttons.
  virtual void SetWeaponButtonsState(bool state) = 0;
};

// The payloads of the three messages that name a widget.
struct HudElementState {
  EHudControllerElement Element;
  bool IsShown;
};

// Both corners travel in one message, so the view sets them in a single call.
struct HudElementAnchors {
  EHudControllerElement Element;
  Vec2 Min;
  Vec2 Max;
};

struct HudElementPosition {
  EHudControllerElement Element;
  Vec2 Position;
};

class HudController final : public IHudController {
 public:
  using Inject = Needs<core::IMainConfig>;
  explicit HudController(std::shared_ptr<core::IMainConfig> configsProvider)
      : _configsProvider(std::move(configsProvider)) {}

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { _binder = binder; }
  void Initialize() override;
  void ShowAllElements() override;
  void HideAllElements() override;
  void ActivateHudRoot() override;
  void DeactivateHudRoot() override;
  void SetElementState(EHudControllerElement elementName, bool state) override;
  void SetElementAnchors(EHudControllerElement elementName, const Vec2& anchorMin,
                         const Vec2& anchorMax) override;
  void SetElementAnchoredPosition(EHudControllerElement elementName, const Vec2& position) override;
  void SetWeaponButtonsState(bool state) override;

 private:
  std::shared_ptr<core::IMainConfig> _configsProvider;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
