/*
 * Blends between neighbouring colours and carries surplus time into the next step.
 */
#include "core/animations/color_switcher_animation.h"

namespace ringfall::core {

void ColorSwitcherAnimation::Update(float deltaTime) {
  _counterTime += deltaTime;
  if (_counterTime > DeltaTime) {
    _counterTime -= DeltaTime;
    Advance();
  }
  Target->Tint = Lerp(Colors.at(_indexFrom), Colors.at(_indexTo), _counterTime / DeltaTime);
}

void ColorSwitcherAnimation::Advance() {
  _indexFrom = _indexTo;
  // Wraps after the last colour; a single colour blends with itself.
  _indexTo = _indexTo + 1 < Colors.size() ? _indexTo + 1 : 0;
}

}  // namespace ringfall::core
