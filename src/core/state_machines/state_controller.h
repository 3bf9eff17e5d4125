/*
 * Holds one value and hands each value given to Advance to the subscribers. Subscribe does not
 * pass on the current value, so a newcomer reads it with GetState.
 */
#pragma once

#include "kestrel/support/event.h"

namespace ringfall::core {

// A current value that can be watched.
template <class State>
class IStateController {
 public:
  virtual ~IStateController() = default;

  // Notifies even when the value stays the same.
  virtual void Advance(State stateUnit) = 0;
  virtual State GetState() const = 0;
  virtual void Subscribe(Delegate<State> onStateChange) = 0;
  virtual void UnSubscribe(const Delegate<State>& onStateChange) = 0;
};

template <class State>
class StateController final : public IStateController<State> {
 public:
  void Advance(State stateUnit) override {
    // Stored before the listeners run, so one that calls GetState sees the value it was passed.
    _currentState = stateUnit;
    _actions(stateUnit);
  }
  State GetState() const override { return _currentState; }
  void Subscribe(Delegate<State> onStateChange) override { _actions.AddOnce(onStateChange); }
  void UnSubscribe(const Delegate<State>& onStateChange) override {
    _actions.Remove(onStateChange);
  }

 private:
  Event<State> _actions;
  // Value-initialized, so before the first Advance an enum reads as its zero value.
  State _currentState{};
};

}  // namespace ringfall::core
