/*
 * Keeps a running angle about one axis and applies it to the rotation found at construction.
 * Rotate adds to the angle and returns the result, while UpdateAngles replaces the angle with one
 * read from the object.
 */
#include "core/animations/transform_rotator.h"

namespace ringfall::core {

// CurrentRotation reads _transform and _isLocalRotation, so the class must declare both before
// _originalRotation.
TransformRotator::TransformRotator(SceneObject& transform, const Vec3& axis, bool isLocalRotation)
    : _transform(transform),
      _axis(axis),
      _isLocalRotation(isLocalRotation),
      _originalRotation(CurrentRotation()) {}

void TransformRotator::SetClamp(float minAngle, float maxAngle) {
  _minAngle = minAngle;
  _maxAngle = maxAngle;
}

Quat TransformRotator::Rotate(float value) {
  _angle += value;
  // With limits of -60 and 60, an angle of 50 plus 20 stops at 60.
  if (_minAngle && _maxAngle) {
    _angle = std::max(*_minAngle, std::min(_angle, *_maxAngle));
  }
  if (std::abs(_angle) >= 360) {
    _angle = 0;
  }
  return _originalRotation * AngleAxis(_angle, _axis);
}

void TransformRotator::UpdateAngles() {
  const Quat rotation = CurrentRotation();
  // The w of a unit quaternion is the cosine of half the angle, so 0.7071 gives 90 degrees. The
  // clamp keeps a rounding error from making acos return NaN.
  const float angle = 2 * std::acos(std::clamp(rotation.w, -1.0f, 1.0f)) * kRadToDeg;
  if (_axis.x != 0) {
    // Pitch is dragged about the left axis, so that up is positive.
    _angle = rotation.x < 0 ? angle : -angle;
  } else if (_axis.y != 0) {
    _angle = rotation.y < 0 ? -angle : angle;
  } else if (_axis.z != 0) {
    _angle = rotation.z < 0 ? -angle : angle;
  }
}

Quat TransformRotator::CurrentRotation() const {
  return _isLocalRotation ? _transform->LocalRotation() : _transform->Rotation();
}

}  // namespace ringfall::core
