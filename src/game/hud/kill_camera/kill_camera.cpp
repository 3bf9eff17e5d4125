/*
 * Runs the show that follows the local player's death. OnDie switches to the following camera,
 * fills the panel for a hazard or a killer, and starts a routine that waits and then asks for a
 * long fade. The fade's callback is Finish, which hides the panel, gives the camera back to the
 * player's eyes and tells the caller. _isShowing ties these steps together, since Finish does
 * nothing once StopAndHide has cleared it.
 */
#include "game/hud/kill_camera/kill_camera.h"

#include "core/lifecycle/kestrel_api.h"
#include "core/providers/resource_provider.h"
#include "core/screen_fade/screen_fade.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/camera/avatar_camera.h"
#include "game/characters/player/player.h"
#include "game/characters/registry/characters_storage.h"
#include "game/hud/cameras/camera_switcher.h"
#include "game/hud/kill_camera/following_camera.h"
#include "game/modes/round/game_round.h"
#include "kestrel/render/texture.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/support/text.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::game {
namespace {

// Knows the Latin and the Russian alphabet.
std::string InCapitals(std::string_view text) {
  // The loop works on whole code points because a Cyrillic letter takes two bytes in UTF-8.
  std::u32string letters = DecodeUtf8(ToUpper(text));
  for (char32_t& letter : letters) {
    if (letter >= U'а' && letter <= U'я') {
      // Small and capital letters lie 0x20 apart here: U+0434 becomes U+0414. The letter U+0451
      // lies outside the range and 0x50 above its capital, so it has its own branch.
      letter -= U'а' - U'А';
    } else if (letter == U'ё') {
      letter = U'Ё';
    }
  }
  return EncodeUtf8(letters);
}

SceneObject& EyesOf(const ICharacter& character) {
  return character.AvatarTransformPoints()->Point(ETransformPointKeys::CameraParent);
}

}  // namespace

KillCameraController::KillCameraController(
    std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher,
    std::shared_ptr<IGameRoundController> gameRoundController,
    std::shared_ptr<core::IScreenFadeController> screenFadeController,
    std::shared_ptr<core::IKestrelAPI> api, std::shared_ptr<ICharactersStorage> charactersStorage,
    std::shared_ptr<services::ITranslator> translator,
    std::shared_ptr<IFollowingCamera> followingCamera,
    std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
    : _cameraSwitcher(std::move(cameraSwitcher)),
      _gameRoundController(std::move(gameRoundController)),
      _screenFadeController(std::move(screenFadeController)),
      _api(std::move(api)),
      _charactersStorage(std::move(charactersStorage)),
      _translator(std::move(translator)),
      _followingCamera(std::move(followingCamera)),
      _resourceProvider(std::move(resourceProvider)) {}

void KillCameraController::OnDie(int damageOwnerId, EDamageType damageType,
                                 WeaponDataPtr weaponData, bool willRespawn,
                                 Delegate<> onComplited) {
  // A range test on the order of the enum: a kind placed between Weapon and Barrel passes, and one
  // outside throws before the camera or the flag has changed.
  if (damageType < EDamageType::Weapon || damageType > EDamageType::Barrel) {
    throw Error("Error. Wrong method damage type parameter.");
  }
  _isShowing = true;
  _cameraSwitcher->SetCameraController(ECameraControllerType::Following);
  // The player's camera goes without a parent during the show; Finish sets it to the player's eyes
  // again.
  SetCameraParent(nullptr);

  // A hazard is tested first, so its damageOwnerId is not looked up. When no character has the id,
  // no panel is shown and no target is set, but the routine below still starts and onComplited can
  // still come.
  if (damageType == EDamageType::DeathArea) {
    ShowHazard("KILLED_BY_ZONE", PlayerKillDeathAreaIconPath);
  } else if (damageType == EDamageType::Barrel) {
    ShowHazard("KILLED_BY_BARREL", PlayerKillBarrelIconPath);
  } else if (const auto killer = _charactersStorage->GetCharacterById(damageOwnerId)) {
    ShowKiller(*killer, weaponData);
  }
  _api->StartCoroutineDelegate(
      HoldThenFade({this, [this, willRespawn, onComplited] { Finish(willRespawn, onComplited); }}));
}

void KillCameraController::ShowKiller(const ICharacter& killer, const WeaponDataPtr& weaponData) {
  // The object may have gone with an earlier killer, which leaves the handle empty. Otherwise the
  // same object moves on to the new killer.
  if (!_followTarget) {
    _followTarget = &SceneObject::Create("TrackingTheKiller");
  }
  // The parent matters twice: the local pose is measured from it, and the following camera casts
  // its line from it to find scenery in the way.
  _followTarget->SetParent(&EyesOf(killer));
  _followTarget->SetLocalPose(FollowLocalOffset, FollowLocalRotation);
  _followingCamera->Follow(*_followTarget);

  const std::string weaponName = weaponData ? weaponData->WeaponName : "";
  ShowPanel(Fill(_translator->Get("YOU_KILL"), killer.Nickname(), weaponName),
            weaponData ? weaponData->WeaponIcon : nullptr);
}

void KillCameraController::ShowHazard(std::string_view textKey, std::string_view iconPath) {
  ShowPanel(_translator->Get(textKey), _resourceProvider->LoadAsset<Texture>(iconPath));
}

void KillCameraController::ShowPanel(const std::string& text, std::shared_ptr<Texture> icon) {
  _binder->InvokeEvent(EKillCameraLogicUnit::SetKillText, InCapitals(text));
  _binder->InvokeEvent(EKillCameraLogicUnit::Show);
  _binder->InvokeEvent(EKillCameraLogicUnit::SetWeaponIcon, std::move(icon));
}

void KillCameraController::SetCameraParent(SceneObject* parent) const {
  _player->AvatarsContainer()->AvatarCameraController()->SetCameraParent(parent);
}

Routine KillCameraController::HoldThenFade(Delegate<> onFaded) {
  co_await Seconds(TimeShowKillCamera);
  // Asked after the wait, so that a round which ended during those seconds gets no fade. Finish is
  // then not called, and the show lasts until StopAndHide.
  if (_gameRoundController->RoundInProgress()) {
    _screenFadeController->BeginLongFade(onFaded);
  }
}

void KillCameraController::Finish(bool willRespawn, const Delegate<>& onComplited) {
  if (!_isShowing) {
    return;
  }
  // Clears the flag before onComplited runs, so a caller that asks IsShowing from its callback
  // gets false.
  StopAndHide();
  SetCameraParent(&EyesOf(*_player));
  // Without a respawn, or with the round over, the fade is left as it is.
  if (willRespawn && _gameRoundController->RoundInProgress()) {
    _screenFadeController->FinishFastFade({});
  }
  onComplited();
}

void KillCameraController::StopAndHide() {
  _isShowing = false;
  _followingCamera->Stop();
  _binder->InvokeEvent(EKillCameraLogicUnit::Hide);
}

}  // namespace ringfall::game
