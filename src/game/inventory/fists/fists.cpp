/*
 * Strikes with the fists: one blow goes to the living character most nearly ahead, or else tries
 * the scenery with a ray. This client's own blows come in through ShotToCameraDirection, which
 * keeps the reload interval; reported ones come in through NetworkShot, which does not. Both end
 * in Strike, which shows the effects at once through events to the view and leaves the damage to a
 * delayed coroutine. The ray for the scenery comes from the view, which is asked anew before each
 * of this client's own blows.
 */
#include "game/inventory/fists/fists.h"

#include "core/audio/audio_controller.h"
#include "core/lifecycle/kestrel_api.h"
#include "game/characters/animation/avatar_animation.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/animator/weapon_animator.h"
#include "game/inventory/bullets/bullet.h"
#include "kestrel/audio/audio_source.h"
#include "kestrel/physics/physics.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

namespace {
SceneObject& EyesOf(const ICharacter& character) {
  return character.AvatarTransformPoints()->Point(
      ETransformPointKeys::FirstPersonWeaponRotatePoint);
}

// The handles are filled for the local player only, so for other owners this does nothing.
void Play(const Handle<AudioSource>& source) {
  if (source) {
    source->Play();
  }
}

// No method of the fists: the blow lands even when they are gone by then.
Routine LandBlow(Handle<ICharactersStorage> characters, int targetId, HitInfo hit) {
  co_await Seconds(WeaponDefault::TimeBeforeToHit);
  // Looked up by id only after the wait: a target that has left the storage by then takes no
  // damage.
  if (const auto target = characters ? characters->GetCharacterById(targetId) : nullptr) {
    target->AvatarHittingController()->MeleeHit(hit);
  }
}
}  // namespace

WeaponDefault::WeaponDefault(
    Handle<ICharacter> owner, std::shared_ptr<IWeaponAnimatorController> animator,
    WeaponDataPtr weaponData, std::shared_ptr<IWeaponAimBehavior> aimBehavior,
    std::shared_ptr<IInventoryItemData> itemData, std::shared_ptr<core::IAudioController> audio,
    Handle<ICharactersStorage> charactersStorage, std::shared_ptr<core::IKestrelAPI> kestrelAPI,
    Handle<core::IKestrelEventMediator> mediator)
    : WeaponBase(std::move(owner), std::move(weaponData), std::move(itemData), std::move(animator),
                 std::move(aimBehavior)),
      _audio(std::move(audio)),
      _charactersStorage(std::move(charactersStorage)),
      _kestrelAPI(std::move(kestrelAPI)),
      _mediator(std::move(mediator)) {
  _mediator->Register(this);
  AimBehavior()->SetWeapon(this);
  if (Owner()->IsLocalPlayer()) {
    const auto sources = _audio->AudioController2D();
    _missHitAudioSource = sources->GetAudioSource(WeaponData()->SoundShot, 1);
    _hitAudioSource = sources->GetAudioSource(WeaponData()->SoundBulletImpact, 1);
  }
}

void WeaponDefault::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  WeaponBase::BinderInitialize(binder);
  binder->AddListenerObject(LogicUnit::GetSpawnBulletPointFromView, this,
                            [this](const Ray& muzzle) { _spawnBulletPoint = muzzle; });
}

void WeaponDefault::ShotToCameraDirection() {
  // The only gate on the rate of blows, since GetShootAvailable lets everything through. A blow
  // that comes too early is dropped, not queued.
  if (_reloadTimer || IsDisposed()) {
    return;
  }
  OnShot();
  if (Owner()->CameraControllerType() == ECameraControllerType::FirstPerson) {
    WeaponAnimatorController()->Shot();
  } else {
    Owner()->AvatarAnimationController()->PlayAnimation(EAnimationType::FistAttack);
  }
  Send(LogicUnit::ShotToCameraDirection);
  // The view answers by setting _spawnBulletPoint, which StrikeScenery reads, so this has to come
  // before Strike. The other way round the ray would be the last blow's, or none at the first.
  Send(LogicUnit::GetSpawnBulletPointFromView);
  Strike();
  _reloadTimer = WeaponData()->ReloadTime;
}

// The reported position, direction and time go unused: the hit test runs from where the owner
// stands on this client.
void WeaponDefault::NetworkShot(const Vec3&, const Vec3&, double) {
  if (IsDisposed()) {
    return;
  }
  OnShot();
  Owner()->AvatarAnimationController()->PlayAnimation(EAnimationType::FistAttack);
  Strike();
}

void WeaponDefault::CustomUpdate(float deltaTime) {
  // With a ReloadTime of 0.5 and frames of 0.2 s the timer goes 0.3, 0.1, -0.1 and is cleared on
  // the third frame. The overshoot is not carried into the next interval.
  if (_reloadTimer && (*_reloadTimer -= deltaTime) <= 0) {
    _reloadTimer.reset();
  }
}

void WeaponDefault::Release() {
  _audio->AudioController2D()->ReturnAudioSource(_hitAudioSource);
  _audio->AudioController2D()->ReturnAudioSource(_missHitAudioSource);
  if (_mediator) {
    _mediator->UnRegister(this);
  }
}

void WeaponDefault::Strike() {
  const auto target = FindTarget();
  if (!target) {
    StrikeScenery();
    return;
  }
  // Blood and sound follow on every client that finds a target, but the damage is scheduled only
  // where the target is local, or it would be dealt once per client.
  if (target->IsLocal()) {
    const HitInfo hit{Owner()->Id(), WeaponData()->Damage, WeaponData()};
    _kestrelAPI->StartCoroutineDelegate(LandBlow(_charactersStorage, target->Id(), hit));
  }
  Send(LogicUnit::ShowBloodFx, EyesOf(*target).Position());
  Play(_hitAudioSource);
}

// Of the living in reach, the one most nearly straight ahead: a corpse takes no blow.
std::shared_ptr<ICharacter> WeaponDefault::FindTarget() const {
  auto candidates = _charactersStorage->GetCharacters();
  std::erase_if(candidates, [this](const auto& other) {
    // Both limits count as in reach. A target 2 m away but 30 degrees off is out, as 30 exceeds
    // 22.5.
    const bool isInReach = Distance(Owner()->Position(), other->Position()) <= MaxDistanceToHit &&
                           AngleTo(*other) <= MaxAngleToDetectAttack;
    return other.get() == Owner().Get() || !other->Model()->IsLive() || !isInReach;
  });
  // Distance no longer matters here: one at 2.5 m and 10 degrees off is chosen over one at 1 m and
  // 20 degrees off.
  const auto best =
      std::ranges::min_element(candidates, {}, [this](const auto& each) { return AngleTo(*each); });
  return best == candidates.end() ? nullptr : *best;
}

float WeaponDefault::AngleTo(const ICharacter& other) const {
  // Both directions are flattened first, so looking up or down does not turn a target out of the
  // angle.
  return Angle(Flat(EyesOf(*Owner()).Forward()), Flat(other.Position() - Owner()->Position()));
}

void WeaponDefault::StrikeScenery() {
  const auto hit = _spawnBulletPoint
                       ? _kestrelAPI->PhysicsRaycast(*_spawnBulletPoint, MaxDistanceToShowGroundFx)
                       : std::nullopt;
  // A player's body can still stop the ray, for example a corpse that FindTarget passed over. It
  // counts as a miss and gets no ground effect.
  if (!hit || hit->Object().Tag() == kPlayerTag) {
    Play(_missHitAudioSource);
    return;
  }
  Send(LogicUnit::ShowGroundFx, hit->Point);
  Play(_hitAudioSource);
}

}  // namespace ringfall::game
