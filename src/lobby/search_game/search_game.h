#pragma once

#include "core/lbv/binder.h"
#include "core/windows/window.h"

namespace ringfall::lobby {

KESTREL_ENUM(ESerchGameLogicUnit, Open, Close);

// A panel that says that a match is being looked for.
class ISearchGameController : public core::ILogic<ESerchGameLogicUnit>, public core::IWindow {};

class SearchGameController final : public ISearchGameController {
 public:
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { _binder = binder; }
  void Show() override { _binder->InvokeEvent(LogicUnit::Open); }
  void Close() override { _binder->InvokeEvent(LogicUnit::Close); }

 private:
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
