#pragma once

#include <optional>
#include <string>

#include "kestrel/scene/component.h"
#include "kestrel/support/math.h"

namespace kestrel {
class RectTransform;
struct Touch;
}  // namespace kestrel

namespace ringfall::game {

// The aim zone. It follows one finger that lands between its object's anchors, whatever lies under
// that finger, and publishes the pixels that it moved in this frame as two virtual axes. The
// captured mouse moves the same axes.
class TouchControll final : public Component {
 public:
  // A mouse crosses far more pixels than a thumb for the same turn.
  static constexpr float kMouseScale = 0.4f;

  // Damps the few pixels that a resting finger reports after a long pause.
  static Vec2 CorrectDeltaPosition(Vec2 delta, const Touch& touch);

  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;

  bool InvertY = false;
  std::string HorizontalAxisName = "Horizontal";
  std::string VerticalAxisName = "Vertical";
  // While its object is active, a touch that begins on this panel does not aim.
  Handle<RectTransform> TakeBackpackRectTransform;

 private:
  bool MayFollow(const Touch& touch) const;
  Vec2 Follow(const Touch& touch);

  std::optional<int> _touchId;
  Vec2 _touchOrigin{};
};

}  // namespace ringfall::game
