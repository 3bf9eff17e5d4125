#pragma once

#include "core/lbv/binder.h"
#include "lobby/dialogues/dialogue_data.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::lobby {

KESTREL_ENUM(EDialoguesCameraLogcUnit, SetTargetTransform, FlightAnimate, Break, SetFlightingSpeed,
             OnAnimateComplited, SetFieldOfView);

// Glides the main camera to the fixed viewpoint of the shop or of a dialogue.
class IDialoguesCamera : public core::ILogic<EDialoguesCameraLogcUnit>, public virtual IDisposable {
 public:
  using Viewpoints = OrderedMap<EDialogType, Handle<SceneObject>>;

  virtual void Initialize(Viewpoints cameraParents) = 0;
  virtual void SetCamera(EDialogType dialogType) = 0;
  // Called once, on arrival. Replaces an earlier callback.
  virtual void Subscribe(Delegate<> onComplited) = 0;
  // Leaves the camera where it is, and forgets the callback.
  virtual void Break() = 0;
};

class DialoguesCameraController final : public IDialoguesCamera, public Listener {
 public:
  // Seconds from the start of a glide to what counts as its arrival.
  static constexpr float WaitForCallback = 1;
  // The part of the remaining way that is covered in a second.
  static constexpr float AnimateFlightSpeed = 3;
  static constexpr float CameraFieldOfView = 60;

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize(Viewpoints cameraParents) override;
  void SetCamera(EDialogType dialogType) override;
  void Subscribe(Delegate<> onComplited) override { _onComplited = std::move(onComplited); }
  void Break() override;
  void Dispose() override { _onComplited = nullptr; }

 private:
  Viewpoints _cameraParents;
  Delegate<> _onComplited;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
