#pragma once

#include <vector>

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"

namespace ringfall::core {

KESTREL_ENUM(EScreenFadeLogicUnit, SetFadeValue);
KESTREL_ENUM(EScreenFadeState, FadeInProgres, Faded, UnfadeInProgress, Unfaded);

// Covers the screen ("begin") and uncovers it ("finish"). A callback may be empty. It joins a
// movement that is already going its way, and is dropped when the movement is reversed.
class IScreenFadeController : public ILogic<EScreenFadeLogicUnit>, public IUpdatable {
 public:
  virtual bool IsFaded() const = 0;
  virtual bool IsUnfaded() const = 0;
  // An immediate cover completes at the next update.
  virtual void BeginFastFade(Delegate<> completeCallback, bool immediatelyFade = false) = 0;
  virtual void BeginLongFade(Delegate<> completeCallback, bool immediatelyFade = false) = 0;
  virtual void FinishFastFade(Delegate<> completeCallback) = 0;
  virtual void FinishLongFade(Delegate<> completeCallback) = 0;
};

class ScreenFadeController final : public IScreenFadeController, public Listener {
 public:
  // Seconds.
  static constexpr float FadeFastTime = 1;
  static constexpr float FadeLongTime = 3;

  bool IsFaded() const override { return _fadeState == EScreenFadeState::Faded; }
  bool IsUnfaded() const override { return _fadeState == EScreenFadeState::Unfaded; }
  void BeginFastFade(Delegate<> completeCallback, bool immediatelyFade = false) override;
  void BeginLongFade(Delegate<> completeCallback, bool immediatelyFade = false) override;
  void FinishFastFade(Delegate<> completeCallback) override;
  void FinishLongFade(Delegate<> completeCallback) override;

  void BinderInitialize(BinderRef<EScreenFadeLogicUnit> binder) override { _binder = binder; }
  void CustomUpdate(float deltaTime) override;

 private:
  void Move(EScreenFadeState movement, float time, Delegate<> completeCallback);
  void Complete(EScreenFadeState state);

  BinderRef<EScreenFadeLogicUnit> _binder;
  EScreenFadeState _fadeState = EScreenFadeState::Unfaded;
  float _timeTotal = 0;
  float _timeCounter = 0;
  std::vector<Delegate<>> _fadeCompleteCallback;
};

}  // namespace ringfall::core
