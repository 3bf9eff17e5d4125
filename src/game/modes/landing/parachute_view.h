#pragma once

#include "core/lbv/view.h"
#include "game/modes/landing/parachute.h"

namespace kestrel {
class MeshRenderer;
}

namespace ringfall::game {

// On the root of the pooled parachute: opens the canopy when its time has come, in some colour.
class ParachuteControllerView final : public core::View<EParachuteControllerLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EParachuteControllerLogicUnit> binder) override;
  void Update(float deltaTime) override;

  // The canopy.
  Handle<SceneObject> ParachuteElement;
  // What takes the colour.
  std::vector<Handle<MeshRenderer>> MeshRenderers;
  std::vector<Color> Colors;

 private:
  void InitializeTimer(float seconds);
  void ReturnToPool(const std::shared_ptr<core::IPoolWrapper>& pool);
  void Open();

  bool _isTimerInitialized = false;
  float _timer = 0;
  float _timerMaxValue = 0;
};

}  // namespace ringfall::game
