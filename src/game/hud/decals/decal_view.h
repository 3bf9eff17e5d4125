#pragma once

#include "core/lbv/view.h"
#include "game/hud/decals/decal_controller.h"
#include "game/hud/eased_number.h"
#include "kestrel/ui/text.h"

namespace ringfall::game {

class DecalControllerView final : public core::View<EDecalLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EDecalLogicUnit> binder) override;
  void OnDestroy() override;

  Handle<SceneObject> DecalsParent;
};

// One pooled label.
class DecalView final : public Component {
 public:
  void SetNickname(std::string_view nickname) { NicknameText->SetText(nickname); }
  void SetVisibleHp(bool isVisible);
  void SetVisibleNickname(bool isVisible);
  void SetMaxDistanceForDraw(float distance) { _maxDistanceForDraw = distance; }
  void UpdateHp(int hp, int maxHp);
  // Also hides the label when the character is behind the camera, too far away, or so far that
  // the label would shrink to nothing.
  void UpdatePosition(const Vec3& position, float distance);
  void Wake() override;

  // Metres above the feet; then, for each metre away, how much higher and what share smaller.
  float YOffset = 0;
  float IncreaseByDistance = 0;
  float DecreaseSizeByDistance = 0;
  Handle<SceneObject> NicknameObject;
  Handle<SceneObject> HpObject;
  Handle<Text> NicknameText;
  Handle<Text> HpText;

 private:
  Vec2 _startSizeDelta{};
  EasedNumber _currentDecalHp;
  float _maxDistanceForDraw = 0;
};

}  // namespace ringfall::game
