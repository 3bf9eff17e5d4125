#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"

namespace ringfall::game {

// Counts seconds down to zero. Its owner ticks it.
class TimeRoundController final : public core::IUpdatable, public virtual IDisposable {
 public:
  float CurrentTime() const { return _currentTime; }
  bool Enable() const { return _enable; }

  // With no time at all, each of these three completes at once.
  void Start(float time);
  void SetTimer(float timer);
  void Reset();
  void SetEnable(bool enable) { _enable = enable; }

  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

  // With the whole seconds left, whenever they change.
  Event<int> OnTimeChange;
  Event<> OnTimeComplited;

 private:
  static constexpr int kNeverReported = -1;

  void SetTime(float time);

  bool _enable = false;
  int _currentTimeInt = kNeverReported;
  float _currentTime = 0;
};

}  // namespace ringfall::game
