#pragma once

#include "core/audio/click.h"
#include "core/lbv/binder.h"
#include "core/windows/window.h"

namespace ringfall::core {

// A window that never opens or closes itself: it reports its buttons to the scene's state machine.
// Disposal forgets the listener.
template <class Unit, class Result>
class IResultWindow : public ILogic<Unit>, public IWindow, public virtual IDisposable {
 public:
  using WindowResult = Result;

  // Replaces an earlier listener.
  virtual void SubscribeWindowResult(Delegate<Result> onWindowResult) = 0;
};

// Base of the logic behind an `Interface` that extends IResultWindow.
template <class Interface>
class ResultWindow : public Interface, public Listener {
 public:
  using LogicUnit = typename Interface::LogicUnit;
  using WindowResult = typename Interface::WindowResult;

  void SubscribeWindowResult(Delegate<WindowResult> onWindowResult) override {
    _onWindowResult = std::move(onWindowResult);
  }
  void Dispose() override { _onWindowResult = nullptr; }

 protected:
  explicit ResultWindow(std::shared_ptr<IAudioController> audio) : _audio(std::move(audio)) {}

  void Click() const { PlayClick(*_audio); }
  void Report(WindowResult result) const { _onWindowResult(result); }
  void ClickAndReport(WindowResult result) const {
    Click();
    Report(result);
  }
  // For a button that does nothing else.
  void ReportPress(LogicUnit press, WindowResult result) {
    _binder->AddListenerObject(press, this, [this, result] { ClickAndReport(result); });
  }

  BinderRef<LogicUnit> _binder;

 private:
  std::shared_ptr<IAudioController> _audio;
  Delegate<WindowResult> _onWindowResult;
};

}  // namespace ringfall::core
