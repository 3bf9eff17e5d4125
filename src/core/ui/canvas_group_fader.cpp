/*
 * Moves a canvas group's alpha towards 1 or 0. Begin sets the target and speed, and CustomUpdate
 * steps until alpha arrives, then does nothing.
 */
#include "core/ui/canvas_group_fader.h"

#include <limits>

namespace ringfall::core {

void CanvasGroupFader::CustomUpdate(float deltaTime) {
  if (_isInProgress) {
    const float target = _isShow ? 1 : 0;
    _canvasGroup->SetAlpha(MoveTowards(_canvasGroup->Alpha(), target, _speed * deltaTime));
    _isInProgress = _canvasGroup->Alpha() != target;
  }
}

float CanvasGroupFader::SpeedFor(float seconds) {
  // A full fade in 0.5 seconds needs a speed of 2.
  return seconds > 0 ? 1 / seconds : std::numeric_limits<float>::max();
}

void CanvasGroupFader::Begin(bool isShow, float speed) {
  _isShow = isShow;
  _speed = speed;
  _isInProgress = true;
  _canvasGroup->SetInteractable(isShow);
  _canvasGroup->SetBlocksTouches(isShow);
}

}  // namespace ringfall::core
