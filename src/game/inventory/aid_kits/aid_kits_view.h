#pragma once

#include "core/lbv/view.h"
#include "game/inventory/aid_kits/aid_kits_controller.h"

namespace kestrel {
class Image;
}

namespace ringfall::game {

// Fills the aid-kit button while a kit is being used.
class AidKitsView final : public core::View<EAidsControllerLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EAidsControllerLogicUnit> binder) override;
  void Update(float deltaTime) override;

  Handle<Image> HpFillImage;

 private:
  void Stop();

  Handle<IAidKit> _currentAidKit;
};

}  // namespace ringfall::game
