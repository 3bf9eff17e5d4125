/*
 * Defines the periodic sampler of bots and players. It is wired to a record and a round check by
 * Initialize, driven by CustomUpdate and silenced by Dispose.
 */
#pragma once

#include <functional>

#include "core/lifecycle/updatable.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/handle.h"

namespace ringfall::game {
class ICharactersStorage;
}

namespace ringfall::liveops {

class IAnalyticsBattleFinishController;

// Counts a match's bots and players into its record, once for each second of running round.
class IAnalyticsBattleFinishCharactersCalculator : public core::IUpdatable,
                                                   public virtual IDisposable {
 public:
  // The record must outlive this.
  virtual void Initialize(IAnalyticsBattleFinishController& record,
                          std::function<bool()> roundInProgressFunc) = 0;
};

class AnalyticsBattleFinishCharactersCalculator final
    : public IAnalyticsBattleFinishCharactersCalculator {
 public:
  // The interval in the same unit as the deltaTime passed to CustomUpdate.
  static constexpr float TimerUpdateValue = 1;

  explicit AnalyticsBattleFinishCharactersCalculator(
      Handle<game::ICharactersStorage> charactersStorage);

  void Initialize(IAnalyticsBattleFinishController& record,
                  std::function<bool()> roundInProgressFunc) override;
  void CustomUpdate(float deltaTime) override;
  // Without the round check CustomUpdate returns at once, so the record is no longer touched.
  // Initialize can start the sampling again.
  void Dispose() override { _roundInProgressFunc = nullptr; }

 private:
  Handle<game::ICharactersStorage> _charactersStorage;
  // Not owned, and null until Initialize. CustomUpdate doesn't test it, but returns before using
  // it as long as the round check is empty.
  IAnalyticsBattleFinishController* _record = nullptr;
  std::function<bool()> _roundInProgressFunc;
  float _timer = 0;
};

}  // namespace ringfall::liveops
