#pragma once

#include "kestrel/scene/component.h"
#include "kestrel/scene/layers.h"
#include "kestrel/support/math.h"

namespace kestrel {

// What a camera shows where it sees nothing. `Keep` leaves what earlier cameras drew.
enum class EBackground { Sky, Color, Keep };

// Draws the scene over the whole screen, looking along its object's +z; its scale is ignored.
// Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are pixels.
class Camera final : public Component {
 public:
  // The running camera with the lowest order. FindMain gives null where Main throws.
  static Camera& Main();
  static Camera* FindMain();

  // Vertical, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees);
  float NearClip() const { return _nearClip; }
  void SetNearClip(float metres);
  float FarClip() const { return _farClip; }
  void SetFarClip(float metres) { _farClip = metres; }

  // In each, z is the distance in front of the camera: negative behind it.
  Vec3 WorldToViewport(const Vec3& point) const;
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ViewportToWorld(const Vec3& point) const;
  // From the near clip plane, with a direction of length 1.
  Ray ViewportToRay(const Vec2& point) const;
  Ray ScreenToRay(const Vec2& point) const;

  Mat4 WorldToView() const;
  Mat4 Projection(float aspect) const { return Projection(aspect, _nearClip, _farClip); }
  Mat4 Projection(float aspect, float nearClip, float farClip) const;

  void OnEnable() override;
  void OnDisable() override;

  // Higher orders draw later, over the main camera.
  int Order = 0;
  LayerMask Layers = kAllLayers;
  EBackground Background = EBackground::Sky;
  Color BackgroundColor{0, 0, 0, 1};
  // Half the height shown, in metres, for a view without perspective, sky or fog.
  std::optional<float> OrthographicSize;

 private:
  // Half the size of the view at a distance.
  Vec2 HalfSizeAt(float distance, float aspect) const;

  float _fieldOfView = 60;
  float _nearClip = 0.15f;
  float _farClip = 1000;
};

}  // namespace kestrel
