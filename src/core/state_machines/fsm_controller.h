#pragma once

#include <map>

#include "kestrel/support/delegate.h"
#include "kestrel/support/error.h"
#include "kestrel/support/log.h"

namespace ringfall::core {

// A state machine whose allowed moves are listed, each with its action.
template <class State>
class IFsmController {
 public:
  virtual ~IFsmController() = default;

  // Still the state being left while the actions of a move run.
  virtual State GetCurrentState() const = 0;
  // Sets the state without running anything.
  virtual void Initialize(State startState) = 0;
  virtual void AddTransition(State startState, State endState, Delegate<> action) = 0;
  // Does nothing for the current state, and throws for a move that is not listed.
  virtual void Advance(State state) = 0;
  virtual void SetBeginStateAction(State state, Delegate<> action) = 0;
  virtual void SetEndStateAction(State state, Delegate<> action) = 0;
};

template <class State>
struct FsmState {
  State StartState;
  State EndState;

  auto operator<=>(const FsmState&) const = default;
};

template <class State>
class FsmController final : public IFsmController<State> {
 public:
  State GetCurrentState() const override { return _currentState; }
  void Initialize(State startState) override { _currentState = startState; }

  void AddTransition(State startState, State endState, Delegate<> action) override {
    if (!action) {
      throw Error("[FSM] Error. AddTransition action == null");
    }
    if (!_transitions.try_emplace({startState, endState}, action).second) {
      Log::Error("[FSM] Transition: {} - {} exists already", startState, endState);
    }
  }

  void Advance(State state) override {
    if (state == _currentState) {
      return;
    }
    const auto transition = _transitions.find({_currentState, state});
    if (transition == _transitions.end()) {
      throw Error("Error. Not setted transiction for {}->{}", _currentState, state);
    }
    _endTransitionActions[_currentState]();
    _beginTransitionActions[state]();
    transition->second();
    _currentState = state;
  }

  void SetBeginStateAction(State state, Delegate<> action) override {
    _beginTransitionActions[state] = action;
  }
  void SetEndStateAction(State state, Delegate<> action) override {
    _endTransitionActions[state] = action;
  }

 private:
  std::map<FsmState<State>, Delegate<>> _transitions;
  std::map<State, Delegate<>> _endTransitionActions;
  std::map<State, Delegate<>> _beginTransitionActions;
  State _currentState{};
};

}  // namespace ringfall::core
