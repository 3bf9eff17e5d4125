#pragma once

#include "kestrel/scene/routine.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/rect_transform.h"

namespace ringfall::game {

// A character's dot on the radar or the map, or the player's own arrow.
class MapPointView final : public Component {
 public:
  static constexpr const char* kTemplate = "MapPointView";
  // Seconds.
  static constexpr float TimeAnimation = 0.5f;
  // How many times larger a shot makes the dot.
  static constexpr float RiseShot = 2;

  kestrel::RectTransform& RectTransform() const;
  bool IsActive() const;
  void SetIsActive(bool isActive) { Picture->SetEnabled(isActive); }
  float Alpha() const { return Picture->Tint().a; }
  void SetAlpha(float alpha) { Picture->SetTint({1, 1, 1, alpha}); }

  // A dot that is not shown is clear, but still flashes.
  void SetShow(bool isShow);
  void SetScale(float scale);
  // In degrees, clockwise.
  void SetRotate(float alpha);
  void PlayShotAnimation();
  void PlayDieAnimation();
  void PlaySpawnAnimation();
  void OnEnable() override;

  // The own arrow keeps the colour that it was made with.
  bool Self = false;
  Handle<Image> Picture;
  Color ColorShow{1, 0.922f, 0.016f, 1};
  Color ColorHide{0};
  Color ColorShot{1, 0, 0, 1};

 private:
  const Color& CurrentColor() const { return _isShow ? ColorShow : ColorHide; }
  void Settle();
  void FadeFrom(const Color& color);
  Routine AnimateColor(Color from);
  Routine AnimateSize(float from);

  bool _isShow = true;
  float _scale = 1;
  RoutineHandle _colorAnimation;
  RoutineHandle _sizeAnimation;
};

}  // namespace ringfall::game
