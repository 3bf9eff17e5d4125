#pragma once

#include "kestrel/support/event.h"
#include "kestrel/support/log.h"
#include "kestrel/support/ordered_map.h"

namespace ringfall::core {

// A state machine whose states are objects.
template <class State>
class IControllerFSM {
 public:
  virtual ~IControllerFSM() = default;

  // Still the state being left during a switch.
  virtual State CurrentState() const = 0;
  virtual void Start(State stateType) = 0;
  // Switching to the current state leaves and enters it again.
  virtual void Switch(State stateType) = 0;

  // The state left and the state entered, after a switch.
  Event<State, State> OnChangeState;
};

template <class State>
class IStateFSM {
 public:
  virtual ~IStateFSM() = default;

  virtual void Initialize(Handle<IControllerFSM<State>> controllerFSM) = 0;
  virtual void OnEnter(State pastState) = 0;
  virtual void OnExit(State nextState) = 0;
};

// `Interface` lets a feature's own interface, which extends IControllerFSM, be the base.
template <class State, class Interface = IControllerFSM<State>>
class AbstractControllerFSM : public Interface, public Listener {
 public:
  State CurrentState() const override { return _currentStateType; }

  void Start(State stateType) override {
    _currentStateType = stateType;
    _stateCollections.At(stateType)->OnEnter(State{});
  }

  void Switch(State stateType) override {
    const State previous = _currentStateType;
    const auto next = _stateCollections.At(stateType);
    Log::Info("Change state FSM '{}' --> '{}'", previous, stateType);
    _stateCollections.At(previous)->OnExit(stateType);
    next->OnEnter(previous);
    _currentStateType = stateType;
    this->OnChangeState(previous, stateType);
  }

 protected:
  AbstractControllerFSM() = default;

  void AddState(State stateType, std::shared_ptr<IStateFSM<State>> state) {
    if (_stateCollections.Contains(stateType)) {
      throw Error("Error. State {} exists already", stateType);
    }
    _stateCollections[stateType] = std::move(state);
  }

  OrderedMap<State, std::shared_ptr<IStateFSM<State>>> _stateCollections;

 private:
  State _currentStateType{};
};

}  // namespace ringfall::core
