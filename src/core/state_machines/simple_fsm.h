/*
 * Keeps one per-frame action for each state and runs the current one from CustomUpdate. The
 * starting state comes from the constructor, but its action arrives only with AddState; until then
 * CustomUpdate calls an empty delegate. Advance runs the old state's end action, then the new
 * state's begin action, and switches last.
 */
#pragma once

#include <map>

#include "core/lifecycle/updatable.h"
#include "kestrel/support/delegate.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/error.h"

namespace ringfall::core {

// A state machine that runs the current state's action every frame.
template <class State>
class ISimpleFsm : public IUpdatable {
 public:
  virtual State CurrentState() const = 0;
  virtual void AddState(State state, Delegate<float> action) = 0;
  virtual void SetBeginStateAction(State state, Delegate<> action) = 0;
  virtual void SetEndStateAction(State state, Delegate<> action) = 0;
  // Advancing to the current state ends and begins it again.
  virtual void Advance(State state) = 0;
};

template <class State>
class SimpleFsm final : public ISimpleFsm<State> {
 public:
  explicit SimpleFsm(State currentState) : _currentState(currentState) {}

  State CurrentState() const override { return _currentState; }

  void AddState(State state, Delegate<float> action) override {
    if (!_states.try_emplace(state, action).second) {
      throw Error("Error. Acton for {} exists already", state);
    }
    // The constructor chose this state before it had an action, so the action is adopted here; for
    // later states Advance does it.
    if (state == _currentState) {
      _currentStateAction = action;
    }
  }

  void SetBeginStateAction(State state, Delegate<> action) override {
    _beginStateActions[state] = action;
  }
  void SetEndStateAction(State state, Delegate<> action) override {
    _endStateActions[state] = action;
  }

  void Advance(State state) override {
    const auto next = _states.find(state);
    if (next == _states.end()) {
      throw Error("Error. Action for {} - not setted", state);
    }
    // The lookup comes first, so an unknown state throws before either action runs. A state
    // without an end or begin action gets an empty delegate inserted here.
    _endStateActions[_currentState]();
    _beginStateActions[state]();
    // CurrentState names the old state during both actions. If they add states, next stays valid,
    // as map insertions keep iterators intact.
    _currentState = state;
    _currentStateAction = next->second;
  }

  void CustomUpdate(float deltaTime) override { _currentStateAction(deltaTime); }

 private:
  State _currentState;
  std::map<State, Delegate<float>> _states;
  std::map<State, Delegate<>> _beginStateActions;
  std::map<State, Delegate<>> _endStateActions;
  Delegate<float> _currentStateAction;
};

}  // namespace ringfall::core
