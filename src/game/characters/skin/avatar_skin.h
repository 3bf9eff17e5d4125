#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/handle.h"

namespace ringfall::shop {
struct SkinData;
}

namespace ringfall::game {

KESTREL_ENUM(ESkinLogicUnit, SetSkin);

class IAvatarSkinController : public core::ILogic<ESkinLogicUnit> {
 public:
  virtual void SetSkin(const shop::SkinData& meshSkin) = 0;
};

}  // namespace ringfall::game
