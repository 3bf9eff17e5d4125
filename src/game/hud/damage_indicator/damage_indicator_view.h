#pragma once

#include "core/lbv/view.h"
#include "game/hud/damage_indicator/damage_indicator.h"
#include "kestrel/ui/image.h"

namespace ringfall::game {

class DamageIndicatorView final : public core::View<EDamageIndicatorLogicUnit> {
 public:
  // Seconds. The first direction after a quiet time stays longer.
  static constexpr float FadeTime = 2.5f;
  static constexpr float FadeTimeLong = 3.5f;

  void BinderInitialize(core::BinderRef<EDamageIndicatorLogicUnit> binder) override;
  void OnEnable() override;
  void ShowHit(const DamageIndicatorData& data);

  Handle<Image> ImageHit;
  // One for each sector, clockwise from straight ahead.
  std::vector<Handle<Image>> ImageDirection;

 private:
  void LightDirection(int sector);
};

}  // namespace ringfall::game
