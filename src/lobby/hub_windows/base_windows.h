#pragma once

#include "core/lbv/binder.h"
#include "core/windows/window.h"

namespace ringfall::lobby {

KESTREL_ENUM(EBaseWindowsLogicUnit, Open, Close);

// The main hub window: the panels that make way for the shop and for a dialogue.
class IBaseWindowsController : public core::ILogic<EBaseWindowsLogicUnit>, public core::IWindow {};

class BaseWindowsController final : public IBaseWindowsController {
 public:
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { _binder = binder; }
  void Show() override { _binder->InvokeEvent(LogicUnit::Open); }
  void Close() override { _binder->InvokeEvent(LogicUnit::Close); }

 private:
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
