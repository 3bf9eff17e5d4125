#pragma once

#include "core/lbv/binder.h"
#include "kestrel/scene/component.h"

namespace ringfall::core {

// Base of a feature's view: its BinderInitialize stores `_binder`, and its destruction ends the
// pair.
template <class Unit>
class View : public Component, public IView<Unit> {
 public:
  ~View() override {
    if (_binder) {
      _binder->Dispose();
    }
  }

 protected:
  // A listener for a button or other control that sends the unit, without payload, to the logic.
  Delegate<> Sender(Unit unit) {
    return {this, [this, unit] { _binder->InvokeEvent(unit); }};
  }

  BinderRef<Unit> _binder;
};

}  // namespace ringfall::core
