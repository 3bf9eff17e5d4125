/*
 * Shows a hit as images that light up at once and then fade out, one for its strength and one for
 * its direction. OnEnable starts them all transparent, and their current alpha is the only record
 * of what is still lit.
 */
#include "game/hud/damage_indicator/damage_indicator_view.h"

namespace ringfall::game {
namespace {

void Flash(Image& image, float alpha, float fadeTime) {
  image.SetTint({1, 1, 1, alpha});
  image.CrossFadeAlpha(0, fadeTime);
}

}  // namespace

void DamageIndicatorView::BinderInitialize(core::BinderRef<EDamageIndicatorLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(EDamageIndicatorLogicUnit::ShowHit, this,
                             &DamageIndicatorView::ShowHit);
}

void DamageIndicatorView::OnEnable() {
  ImageHit->CrossFadeAlpha(0, 0);
  for (const auto& image : ImageDirection) {
    image->CrossFadeAlpha(0, 0);
  }
}

void DamageIndicatorView::ShowHit(const DamageIndicatorData& data) {
  // A weaker hit does not dim a stronger flash: 0.25 is skipped while 0.4 is still showing, though
  // its direction lights up all the same.
  if (data.Intensity > ImageHit->Tint().a) {
    Flash(*ImageHit, data.Intensity, FadeTime);
  }
  if (data.Direction) {
    LightDirection(*data.Direction);
  }
}

void DamageIndicatorView::LightDirection(int sector) {
  // Read before Flash, which would itself make an image count as lit.
  const bool isAnyLit =
      std::ranges::any_of(ImageDirection, [](const auto& image) { return image->Tint().a > 0; });
  const int count = static_cast<int>(ImageDirection.size());
  // In C++ the remainder of a negative number is not positive, hence the added count: with eight
  // images, -6 and 10 both give 2.
  Flash(*ImageDirection[(sector % count + count) % count], 1, isAnyLit ? FadeTime : FadeTimeLong);
}

}  // namespace ringfall::game
