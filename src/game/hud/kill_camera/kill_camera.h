/*
 * Defines how a death is shown to the local player. OnDie starts a show, and either the callback
 * of the fade or StopAndHide ends it. The controller reaches its panel through binder events, and
 * the view through the following camera and the player's avatar camera. BinderInitialize and
 * Initialize must both come before OnDie, which uses the binder and the player without a check.
 */
#pragma once

#include "core/lbv/binder.h"
#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_data.h"
#include "kestrel/scene/routine.h"
#include "kestrel/support/container.h"

namespace kestrel {
class SceneObject;
}
namespace ringfall::core {
class IKestrelAPI;
class IKestrelResourceProvider;
class IScreenFadeController;
}  // namespace ringfall::core
namespace ringfall::services {
class ITranslator;
}

namespace ringfall::game {

class ICameraControllerSwitcher;
class ICharacter;
class ICharactersStorage;
class IFollowingCamera;
class IGameRoundController;
class IPlayer;

// SetKillText carries a string and SetWeaponIcon a shared texture that may be null; Show and Hide
// carry nothing. The listeners in the view take the same types.
KESTREL_ENUM(EKillCameraLogicUnit, Show, Hide, SetKillText, SetWeaponIcon);

// Shows the local player what killed it, then fades the screen out.
class IKillCameraController : public core::ILogic<EKillCameraLogicUnit> {
 public:
  // True from an accepted OnDie until the show ends, and so still true when the round ends during
  // the hold and no fade follows.
  virtual bool IsShowing() const = 0;
  virtual void Initialize(std::shared_ptr<IPlayer> player) = 0;
  // `weaponData` may be null. `onComplited` is never called when the match ends before the fade.
  virtual void OnDie(int damageOwnerId, EDamageType damageType, WeaponDataPtr weaponData,
                     bool willRespawn, Delegate<> onComplited) = 0;
  // Ends a show at once. The camera stays where it is, and the callback is dropped.
  virtual void StopAndHide() = 0;
};

class KillCameraController final : public IKillCameraController, public Listener {
 public:
  // Seconds before the fade.
  static constexpr float TimeShowKillCamera = 3;
  // The kill feed loads this same resource for EGameEvent::PlayerKillBarrel, and the one below for
  // PlayerKillDeathArea. An icon that is renamed must change in both places.
  static constexpr const char* PlayerKillBarrelIconPath = "GameEventsInfoIcons/PlayerKillBarrel";
  static constexpr const char* PlayerKillDeathAreaIconPath =
      "GameEventsInfoIcons/PlayerKillDeathArea";
  // From the killer's eyes, looking back at them.
  static inline const Vec3 FollowLocalOffset{0, 0.5f, 5};
  // The half turn belongs with the positive z of the offset: at a z of -5 it would make the camera
  // look away from the killer.
  static inline const Quat FollowLocalRotation = Euler(0, 180, 0);

  using Inject = Needs<ICameraControllerSwitcher, IGameRoundController, core::IScreenFadeController,
                       core::IKestrelAPI, ICharactersStorage, services::ITranslator,
                       IFollowingCamera, core::IKestrelResourceProvider>;
  KillCameraController(std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher,
                       std::shared_ptr<IGameRoundController> gameRoundController,
                       std::shared_ptr<core::IScreenFadeController> screenFadeController,
                       std::shared_ptr<core::IKestrelAPI> api,
                       std::shared_ptr<ICharactersStorage> charactersStorage,
                       std::shared_ptr<services::ITranslator> translator,
                       std::shared_ptr<IFollowingCamera> followingCamera,
                       std::shared_ptr<core::IKestrelResourceProvider> resourceProvider);

  void BinderInitialize(core::BinderRef<EKillCameraLogicUnit> binder) override { _binder = binder; }
  bool IsShowing() const override { return _isShowing; }
  void Initialize(std::shared_ptr<IPlayer> player) override { _player = std::move(player); }
  void OnDie(int damageOwnerId, EDamageType damageType, WeaponDataPtr weaponData, bool willRespawn,
             Delegate<> onComplited) override;
  void StopAndHide() override;

 private:
  // Null weaponData gives an empty weapon name in the text and a null icon.
  void ShowKiller(const ICharacter& killer, const WeaponDataPtr& weaponData);
  // Fills the panel alone and gives the following camera no target, as a hazard has no eyes to
  // look at.
  void ShowHazard(std::string_view textKey, std::string_view iconPath);
  void ShowPanel(const std::string& text, std::shared_ptr<Texture> icon);
  void SetCameraParent(SceneObject* parent) const;
  // Takes the delegate by value, because the routine goes on after OnDie has returned and a
  // reference to the argument would dangle.
  Routine HoldThenFade(Delegate<> onFaded);
  void Finish(bool willRespawn, const Delegate<>& onComplited);

  std::shared_ptr<ICameraControllerSwitcher> _cameraSwitcher;
  std::shared_ptr<IGameRoundController> _gameRoundController;
  std::shared_ptr<core::IScreenFadeController> _screenFadeController;
  std::shared_ptr<core::IKestrelAPI> _api;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<IFollowingCamera> _followingCamera;
  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  // Shared, so that the player's avatar camera can still be reached when the fade calls back
  // seconds later.
  std::shared_ptr<IPlayer> _player;
  core::BinderRef<EKillCameraLogicUnit> _binder;
  // A child of the last killer, and destroyed with it.
  Handle<SceneObject> _followTarget;
  // Lets Finish tell a show that is still running from one that was stopped during the hold or the
  // fade.
  bool _isShowing = false;
};

}  // namespace ringfall::game
