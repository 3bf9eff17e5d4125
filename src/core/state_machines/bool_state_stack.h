#pragma once

#include <vector>

namespace ringfall::core {

// A stack of flags whose top is the current state and whose bottom entry always stays.
class IBoolStateStack {
 public:
  virtual ~IBoolStateStack() = default;

  virtual bool CurrentState() const = 0;
  virtual void Push(bool state) = 0;
  // Gives the new current state.
  virtual bool Pop() = 0;
  virtual void CleanUp() = 0;
};

class BoolStateStack final : public IBoolStateStack {
 public:
  explicit BoolStateStack(bool initialState) : _states{initialState} {}

  bool CurrentState() const override { return _states.back(); }
  void Push(bool state) override { _states.push_back(state); }
  bool Pop() override {
    if (_states.size() > 1) {
      _states.pop_back();
    }
    return CurrentState();
  }
  void CleanUp() override { _states.resize(1); }

 private:
  std::vector<bool> _states;
};

}  // namespace ringfall::core
