#include "game/modes/airplane/airplane_controller.h"

#include "core/audio/audio_controller.h"
#include "core/lifecycle/event_mediator.h"
#include "game/hud/clock/game_time_provider.h"
#include "game/modes/round/game_round.h"
#include "kestrel/audio/audio_source.h"

namespace ringfall::game {

AirplaneController::AirplaneController(
    std::shared_ptr<core::IAudioController> audioController,
    std::shared_ptr<IGameRoundController> gameRoundController,
    std::shared_ptr<IGameTimeProvider> gameTimeProvider,
    std::shared_ptr<core::IKestrelEventMediator> kestrelEventMediator)
    : _audioController(std::move(audioController)),
      _gameRoundController(std::move(gameRoundController)),
      _gameTimeProvider(std::move(gameTimeProvider)),
      _kestrelEventMediator(std::move(kestrelEventMediator)) {}

void AirplaneController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(LogicUnit::JumpAreaChanged, this, &AirplaneController::ReportJumpArea);
  _binder->AddListenerObject(LogicUnit::OnReturnAudioSource, this, [this] {
    _audioController->AudioController3D()->ReturnAudioSource(std::exchange(_audioSource, {}));
  });
  _binder->AddListenerObject(LogicUnit::SetJumpPointFromView, this,
                             [this](const core::SpawnPointInfo& point) { _jumpPoint = point; });
  _binder->AddListenerObject(LogicUnit::SetCameraParentFromView, this,
                             [this](Handle<SceneObject> mount) { _cameraTransformParent = mount; });
}

void AirplaneController::Initialize(const core::SpawnPointInfo& spawnPoint,
                                    const core::SpawnPointInfo& destinationPoint) {
  _binder->InvokeEvent(LogicUnit::GetCameraParent);
  StartSound();
  StartFlight(spawnPoint, destinationPoint.Position);
}

core::SpawnPointInfo AirplaneController::GetJumpPoint() {
  _binder->InvokeEvent(LogicUnit::GetJumpPoint);
  return _jumpPoint.value();
}

void AirplaneController::CustomUpdate(float) {
  if (!_inFlight) {
    return;
  }
  const float elapsed = _gameTimeProvider->GameTime() - _timeStart;
  _position = _startPosition + _forward * elapsed * MoveSpeed;
  _binder->InvokeEvent(LogicUnit::SetPosition, _position);
  if (elapsed > _timeFinish) {
    StopFlight();
  }
}

void AirplaneController::Dispose() {
  _kestrelEventMediator->UnRegister(Handle<core::IUpdatable>(this));
}

void AirplaneController::StartSound() {
  _audioSource = _audioController->AudioController3D()->GetAudioSource(AirplaneSoundName);
  if (_audioSource) {
    _binder->InvokeEvent(LogicUnit::SetAudioSource, _audioSource);
    _audioSource->Play();
  }
}

void AirplaneController::StartFlight(const core::SpawnPointInfo& start, const Vec3& finish) {
  _position = _startPosition = start.Position;
  _forward = NearlyEqual(start.Position, finish) ? start.Rotation * kForward
                                                 : Normalized(finish - start.Position);
  _timeStart = _gameTimeProvider->GameTime();
  _timeFinish = Distance(start.Position, finish) / MoveSpeed + TimeToDestroyAfterDestination;
  _binder->InvokeEvent(LogicUnit::SetPosition, _position);
  _binder->InvokeEvent(LogicUnit::SetForward, _forward);
  _kestrelEventMediator->Register(Handle<core::IUpdatable>(this));
  _inFlight = true;
}

void AirplaneController::StopFlight() {
  _inFlight = false;
  // A pause may have skipped the drop area, and nobody must stay aboard.
  if (!_hasLeftJumpArea) {
    ReportJumpArea(false);
  }
  _binder->InvokeEvent(LogicUnit::ReturnAudioSource);
  _binder->InvokeEvent(LogicUnit::DestroyAirplane);
  Dispose();
}

void AirplaneController::ReportJumpArea(bool inArea) {
  if (_gameRoundController->RoundInProgress()) {
    _hasLeftJumpArea = !inArea;
    OnJumpArea(inArea);
  }
}

}  // namespace ringfall::game
