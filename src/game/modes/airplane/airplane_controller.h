#pragma once

#include <optional>

#include "game/modes/airplane/airplane.h"
#include "kestrel/support/container.h"

namespace kestrel {
class AudioSource;
}
namespace ringfall::core {
class IAudioController;
class IKestrelEventMediator;
}  // namespace ringfall::core

namespace ringfall::game {

class IGameRoundController;
class IGameTimeProvider;

// Its place depends on the match clock alone, so neither slow frames nor a pause hold it back.
class AirplaneController final : public IAirplaneController, public Listener {
 public:
  static constexpr const char* AirplaneSoundName = "Airplane";
  // Metres a second.
  static constexpr float MoveSpeed = 15;
  // Seconds.
  static constexpr float TimeToDestroyAfterDestination = 5;

  AirplaneController(std::shared_ptr<core::IAudioController> audioController,
                     std::shared_ptr<IGameRoundController> gameRoundController,
                     std::shared_ptr<IGameTimeProvider> gameTimeProvider,
                     std::shared_ptr<core::IKestrelEventMediator> kestrelEventMediator);

  Vec3 Position() const override { return _position; }
  std::shared_ptr<IAirplaneCameraController> AirplaneCameraController() const override {
    return _camera;
  }
  Handle<SceneObject> CameraTransformParent() const override { return _cameraTransformParent; }
  void Initialize(const core::SpawnPointInfo& spawnPoint,
                  const core::SpawnPointInfo& destinationPoint) override;
  void SetAirplaneCameraController(std::shared_ptr<IAirplaneCameraController> camera) override {
    _camera = std::move(camera);
  }
  core::SpawnPointInfo GetJumpPoint() override;

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  void StartSound();
  void StartFlight(const core::SpawnPointInfo& start, const Vec3& finish);
  void StopFlight();
  void ReportJumpArea(bool inArea);

  std::shared_ptr<core::IAudioController> _audioController;
  std::shared_ptr<IGameRoundController> _gameRoundController;
  std::shared_ptr<IGameTimeProvider> _gameTimeProvider;
  std::shared_ptr<core::IKestrelEventMediator> _kestrelEventMediator;
  std::shared_ptr<IAirplaneCameraController> _camera;
  core::BinderRef<LogicUnit> _binder;
  Handle<SceneObject> _cameraTransformParent;
  Handle<AudioSource> _audioSource;
  // The view's last answer.
  std::optional<core::SpawnPointInfo> _jumpPoint;
  bool _inFlight = false;
  bool _hasLeftJumpArea = false;
  // A reading of the match clock, and the seconds that the flight lasts.
  float _timeStart = 0;
  float _timeFinish = 0;
  Vec3 _position{0};
  Vec3 _startPosition{0};
  Vec3 _forward{0};
};

}  // namespace ringfall::game
