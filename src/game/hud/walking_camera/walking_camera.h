#pragma once

#include "core/lbv/binder.h"
#include "core/lifecycle/kestrel_api.h"
#include "core/lifecycle/updatable.h"
#include "core/spawning/spawn_point_info.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

KESTREL_ENUM(EWalkingCameraLogicUnit, SetRotation, SetPosition, GetDirection, GetDirectionFromView,
             Rotate);

// The establishing shot: the main camera drifts forward from a viewpoint, turning a little.
class IWalkingCamera : public core::ILogic<EWalkingCameraLogicUnit>, public core::IUpdatable {
 public:
  // The callback comes after a second, even when stopped sooner. The drift goes on until Stop.
  virtual void Play(const core::SpawnPointInfo& pointInfo, Delegate<> onComplited) = 0;
  virtual void Stop() = 0;
};

class WalkingCameraController final : public IWalkingCamera, public Listener {
 public:
  static constexpr float TimeWalking = 1;
  // The drift starts up to this many metres ahead of the viewpoint.
  static constexpr float RangeStartTime = 25;
  // Degrees a frame.
  static constexpr float RangeRotation = 0.02f;
  static constexpr float Speed = 1;

  using Inject = Needs<core::IKestrelAPI>;
  explicit WalkingCameraController(std::shared_ptr<core::IKestrelAPI> api) : _api(std::move(api)) {}

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Play(const core::SpawnPointInfo& pointInfo, Delegate<> onComplited) override;
  void Stop() override;
  void CustomUpdate(float deltaTime) override;

 private:
  Routine ReportLater(Delegate<> onComplited);

  std::shared_ptr<core::IKestrelAPI> _api;
  bool _isPlaying = false;
  // Metres along the ray.
  float _counterTime = 0;
  Ray _ray{};
  Vec3 _rotate{};
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
