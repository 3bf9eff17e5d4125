/*
 * Passes a skin from game code to whatever view listens on the same binder, so that the caller
 * needs to know no renderer. The binder has to be set before the first SetSkin.
 */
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

class AvatarSkinController final : public IAvatarSkinController {
 public:
  void BinderInitialize(core::BinderRef<ESkinLogicUnit> binder) override { _binder = binder; }
  void SetSkin(const shop::SkinData& meshSkin) override {
    // Sends the address of the caller's object, not a copy, so a listener must take a const
    // SkinData pointer and not keep it.
    _binder->InvokeEvent(ESkinLogicUnit::SetSkin, &meshSkin);
  }

 private:
  core::BinderRef<ESkinLogicUnit> _binder;
};

}  // namespace ringfall::game
