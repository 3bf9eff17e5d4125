/*
 * Manages a character's parachute from its spawning out of the pool to its return. The factory
 * hangs the object on the character's harness and binds a controller to the view on it, and the
 * two then talk through binder events. InitializeAirdrop starts the view's timer, the view answers
 * with ParashuteOpened, and the next touch of ground calls Destroy. An empty _binder means that
 * the object is not held, and InitializeAirdrop then does nothing.
 */
#include "game/modes/landing/parachute.h"

#include "core/audio/audio_controller.h"
#include "core/pool/pool_wrapper.h"
#include "game/characters/animation/avatar_animation.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/character.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/character_model.h"
#include "game/modes/landing/parachute_view.h"
#include "kestrel/audio/audio_source.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

namespace {
SceneObject& HarnessOf(const ICharacter& character) {
  return character.AvatarTransformPoints()->Point(ETransformPointKeys::ParachuteParent);
}
}  // namespace

ParachuteController::ParachuteController(Handle<ICharacter> character,
                                         std::shared_ptr<core::IPoolWrapper> poolWrapper,
                                         std::shared_ptr<core::IAudioController> audioController)
    : _character(std::move(character)),
      _poolWrapper(std::move(poolWrapper)),
      _audioController(std::move(audioController)) {
  // Returns the object even if the character goes before it has opened its parachute or landed.
  _character->OnDispose.Add(this, &ParachuteController::Destroy);
}

void ParachuteController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerVector3(LogicUnit::SetPositionFromView, this,
                              &ParachuteController::SetPositionFromView);
  _binder->AddListenerObject(LogicUnit::ParashuteOpened, this,
                             &ParachuteController::ParachuteOpened);
}

void ParachuteController::InitializeAirdrop(float timeToOpenParachute) {
  if (!_binder) {
    return;
  }
  _binder->InvokeEvent(LogicUnit::InitializeTimer, timeToOpenParachute);
  _character->AvatarAnimationController()->SetAnimationState(EAnimationType::IsAirdrop, true);
  // Other characters fall without this sound. The second test keeps a repeated airdrop from
  // borrowing another source.
  if (_character->IsLocalPlayer() && !_audioSource) {
    BorrowSound();
  }
}

void ParachuteController::BorrowSound() {
  _audioSource = _audioController->AudioController2D()->GetAudioSource(ParachuteSoundPath, 1);
  if (_audioSource) {
    _audioSource->Object().SetParent(&HarnessOf(*_character));
  }
}

void ParachuteController::SetPositionFromView(const Vec3& position) {
  // The view moves characters simulated here. The position of a remote one is left alone.
  if (_character->IsLocal()) {
    _character->Model()->SetPosition(position, true);
  }
}

void ParachuteController::ParachuteOpened() {
  _character->AvatarAnimationController()->SetAnimationState(EAnimationType::IsAirdrop, false);
  // Subscribed at the opening and not earlier, so a touch of ground during the free fall does not
  // take the parachute away.
  _character->AvatarHittingController()->OnTouchGround.AddOnce(
      {this, &ParachuteController::Destroy});
  if (_audioSource) {
    _audioSource->Play();
  }
  OnAirDrop();
}

void ParachuteController::Destroy() {
  // Landing and the character's disposal can both lead here. Each exchange empties its field
  // before the object is given back, so a second call finds nothing to return twice.
  if (_audioSource) {
    _audioController->AudioController2D()->ReturnAudioSource(std::exchange(_audioSource, {}));
  }
  if (const auto binder = std::exchange(_binder, {})) {
    binder->InvokeEvent(LogicUnit::Destroy, _poolWrapper);
  }
  // After a disposal in mid-air the one-time landing listener would still be waiting.
  _character->AvatarHittingController()->OnTouchGround.RemoveAll(this);
  OnAirDrop.Clear();
}

std::shared_ptr<IParachuteController> ParachuteFactory::CreateParachute(ICharacter& character) {
  SceneObject& harness = HarnessOf(character);
  SceneObject* object =
      _poolWrapper->Spawn(kTemplateName, harness.Position(), harness.Rotation(), &harness);
  auto* view = object ? object->Get<ParachuteControllerView>() : nullptr;
  // Catches both a failed spawn and a template without the view on its root.
  if (view == nullptr) {
    throw Error("Error. View for ParachuteController is null");
  }
  // Stays hidden until the view's InitializeTimer switches it on.
  object->SetActive(false);
  auto parachute = std::make_shared<ParachuteController>(character, _poolWrapper, _audioController);
  core::BinderExtension::Bind(parachute, view);
  return parachute;
}

}  // namespace ringfall::game
