#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/ui/canvas.h"

namespace ringfall::core {

// Fades a window in and out. Touches follow at once; the owning view calls CustomUpdate.
class CanvasGroupFader final : public IUpdatable {
 public:
  // Alpha units a second.
  static constexpr float FadeSpeed = 15;

  explicit CanvasGroupFader(Handle<CanvasGroup> canvasGroup = {}) : _canvasGroup(canvasGroup) {}

  void Show() { Begin(true, FadeSpeed); }
  void Show(float timeFadeSecond) { Begin(true, SpeedFor(timeFadeSecond)); }
  void Hide() { Begin(false, FadeSpeed); }
  void Hide(float timeFadeSecond) { Begin(false, SpeedFor(timeFadeSecond)); }
  void CustomUpdate(float deltaTime) override;

 private:
  static float SpeedFor(float seconds);
  void Begin(bool isShow, float speed);

  Handle<CanvasGroup> _canvasGroup;
  bool _isInProgress = false;
  bool _isShow = false;
  float _speed = FadeSpeed;
};

}  // namespace ringfall::core
