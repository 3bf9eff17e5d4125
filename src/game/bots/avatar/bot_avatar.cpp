/*
 * Stands between a bot's game logic and its body in the scene. Commands go out as binder events
 * for the view to carry out, and the view's FromView events come back to keep the character model
 * in step with the body. The same reports switch the looping run sound, whose source is fetched
 * when first needed. BinderInitialize has to come before the commands, since they raise their
 * events through the binder it stores.
 */
#include "game/bots/avatar/bot_avatar.h"

#include "core/audio/audio_controller.h"
#include "game/characters/model/character_model.h"
#include "kestrel/audio/audio_source.h"

namespace ringfall::game {

namespace {
// The length of a running bot's move direction.
constexpr float kMoveDirectionScale = 2;
}  // namespace

BotAvatarController::BotAvatarController(std::shared_ptr<ICharacterModel> characterModel,
                                         std::shared_ptr<core::IAudioController> audioController,
                                         std::function<bool()> getIsLocalFunc)
    : _characterModel(std::move(characterModel)),
      _audioController(std::move(audioController)),
      _getIsLocalFunc(std::move(getIsLocalFunc)) {}

void BotAvatarController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  using Self = BotAvatarController;
  _binder = binder;
  // These handlers store what the body reports and send no movement command in return, so a report
  // cannot loop back to the view.
  _binder->AddListenerVector3(LogicUnit::SetPositionFromView, this, &Self::StorePosition);
  _binder->AddListenerVector3(LogicUnit::SetRotationFromView, _characterModel,
                              &ICharacterModel::SetRotation);
  _binder->AddListenerVector3(LogicUnit::SetVelocityFromView, this, &Self::SetVelocityFromView);
  _binder->AddListenerVector3(LogicUnit::SetMoveDirectionFromView, this,
                              &Self::SetMoveDirectionFromView);
}

void BotAvatarController::SetPosition(const Vec3& position) {
  // Written here as well, so that the model is right before the view's next report.
  StorePosition(position);
  _binder->InvokeEvent(LogicUnit::SetPosition, position);
}

void BotAvatarController::SetRotation(const Vec3& rotation) {
  _characterModel->SetRotation(rotation);
  _binder->InvokeEvent(LogicUnit::SetRotation, rotation);
}

void BotAvatarController::SetVelocity(const Vec3& velocity) {
  _characterModel->SetVelocity(velocity);
  _binder->InvokeEvent(LogicUnit::SetVelocity, velocity);
}

void BotAvatarController::SetCollisionState(bool collisionState) {
  // The view switches the collider and gravity together, and makes the body kinematic when they
  // are off.
  _binder->InvokeEvent(LogicUnit::SetCollisionState, collisionState);
}

void BotAvatarController::SetNavMeshAgentState(bool navMeshAgentState) {
  // Kept for a bot that is not local too, so that NavMeshAgentState gives the last request
  // although the body never hears of it.
  _navMeshAgentState = navMeshAgentState;
  if (_getIsLocalFunc()) {
    _binder->InvokeEvent(LogicUnit::SetNavMeshAgentState, navMeshAgentState);
  }
}

void BotAvatarController::SetVisible(bool visible) {
  _characterModel->SetVisible(visible);
  _binder->InvokeEvent(LogicUnit::SetVisible, visible);
}

void BotAvatarController::SetFlashing(float flashingTime) {
  _binder->InvokeEvent(LogicUnit::SetFlashing, flashingTime);
}

void BotAvatarController::SetWalkAudioState(bool state) {
  if (!state) {
    SetAudioRun(false);
  }
}

void BotAvatarController::Jump() {
  _binder->InvokeEvent(LogicUnit::TryJump, JumpForce);
}

void BotAvatarController::SetTargetPosition(const Vec3& position) {
  _binder->InvokeEvent(LogicUnit::SetMoveTargetPosition, position);
}

void BotAvatarController::SetIntepolatePosition(const std::optional<Vec3>& position, float speed,
                                                const Vec3& goalVelocity) {
  _binder->InvokeEvent(LogicUnit::SetInterpolatePosition, BotGlide{position, speed, goalVelocity});
}

void BotAvatarController::SetMoveState(bool state) {
  _binder->InvokeEvent(LogicUnit::SetMoveState, state);
}

void BotAvatarController::Destroy() {
  // The view has made the source a child of the bot's object, so it is given back before that
  // object is destroyed. Emptying the handle in the same step keeps a second call from returning
  // it twice.
  if (_audioSourceRun) {
    _audioController->AudioController3D()->ReturnAudioSource(std::exchange(_audioSourceRun, {}));
  }
  _binder->InvokeEvent(LogicUnit::Destroy);
}

void BotAvatarController::StorePosition(const Vec3& position) {
  _characterModel->SetPosition(position, true);
  _characterModel->SetViewPosition(position);
}

void BotAvatarController::SetVelocityFromView(const Vec3& velocity) {
  // Speed does not count: (0, 0, 0.5) normalises to length 1, which is above 0.2. The check for
  // life keeps a dead body that still moves from making footsteps.
  SetAudioRun(SquaredLength(Normalized(velocity)) > MinMoveSpeedForRun &&
              _characterModel->IsLive());
  _characterModel->SetVelocity(velocity);
}

void BotAvatarController::SetMoveDirectionFromView(const Vec3& localVelocity) {
  // Height is dropped before normalising, so the length is the same on a slope: (3, 1, 4) becomes
  // (0.6, 0.8) and then (1.2, 1.6).
  _characterModel->SetMoveDirection(Normalized(Vec2(localVelocity.x, localVelocity.z)) *
                                    kMoveDirectionScale);
}

void BotAvatarController::SetAudioRun(bool state) {
  // The view reports twice a frame, and without this the sound would be told to play again each
  // time.
  if (std::exchange(_audioRunState, state) == state) {
    return;
  }
  if (!_audioSourceRun && !_audioLoadFail) {
    FetchAudioSource();
  }
  if (_audioSourceRun) {
    state ? _audioSourceRun->Play() : _audioSourceRun->Stop();
  }
}

void BotAvatarController::FetchAudioSource() {
  _audioSourceRun = _audioController->AudioController3D()->GetAudioSource(RunSoundPath);
  // A failed load is remembered, so that later starts and stops do not ask for the sound again.
  _audioLoadFail = !_audioSourceRun;
  if (_audioSourceRun) {
    _audioSourceRun->SetLoop(true);
    _binder->InvokeEvent(LogicUnit::SetAudioSource, _audioSourceRun);
  }
}

}  // namespace ringfall::game
