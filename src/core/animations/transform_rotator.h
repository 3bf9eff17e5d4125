#pragma once

#include "kestrel/scene/scene_object.h"

namespace ringfall::core {

// Sums drags into an angle about one axis. It never turns the object: the caller does.
class TransformRotator {
 public:
  TransformRotator(SceneObject& transform, const Vec3& axis, bool isLocalRotation);

  // Degrees.
  float Angle() const { return _angle; }
  void SetClamp(float minAngle, float maxAngle);
  // The rotation that the object had at construction, turned by the new angle.
  Quat Rotate(float value);
  // Takes the angle from the object's present rotation.
  void UpdateAngles();

 private:
  Quat CurrentRotation() const;

  Handle<SceneObject> _transform;
  Vec3 _axis;
  bool _isLocalRotation;
  std::optional<float> _minAngle;
  std::optional<float> _maxAngle;
  Quat _originalRotation;
  float _angle = 0;
};

// Spins its object for as long as that is active.
class RotateComponent final : public Component {
 public:
  // Degrees a second about the object's own axes.
  explicit RotateComponent(const Vec3& rotateAxis) : _rotateAxis(rotateAxis) {}

  void Update(float deltaTime) override { Object().Rotate(_rotateAxis * deltaTime); }

 private:
  Vec3 _rotateAxis;
};

}  // namespace ringfall::core
