/*
 * Shows a running use as the fill of an image. The start message stores the kit, Update copies its
 * progress to the image, and Stop forgets the kit and empties the image.
 */
#include "game/inventory/aid_kits/aid_kits_view.h"

#include "game/inventory/aid_kits/aid_kit.h"
#include "kestrel/ui/image.h"

namespace ringfall::game {

namespace {
constexpr float kAsGoodAsDone = 0.99f;
}

void AidKitsView::BinderInitialize(core::BinderRef<EAidsControllerLogicUnit> binder) {
  _binder = binder;
  binder->AddListenerObject(EAidsControllerLogicUnit::StartAidButtonAnimation, this,
                            [this](const std::shared_ptr<IAidKit>& kit) { _currentAidKit = kit; });
  binder->AddListenerObject(EAidsControllerLogicUnit::StopAidButtonAnimation, this,
                            &AidKitsView::Stop);
}

void AidKitsView::Update(float) {
  if (!_currentAidKit) {
    return;
  }
  HpFillImage->SetFillAmount(_currentAidKit->Progress());
  // The kit works out its progress before it takes off the frame's time, so the last value may
  // stay below this limit. The stop message then clears the image.
  if (_currentAidKit->Progress() > kAsGoodAsDone) {
    Stop();
  }
}

void AidKitsView::Stop() {
  _currentAidKit = nullptr;
  HpFillImage->SetFillAmount(0);
}

}  // namespace ringfall::game
