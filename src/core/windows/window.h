#pragma once

#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"

namespace ringfall::core {

class IWindow {
 public:
  virtual ~IWindow() = default;

  virtual void Show() = 0;
  virtual void Close() = 0;
};

// Stands for the state in which no window is open.
class NothingWindow final : public IWindow {
 public:
  void Show() override {}
  void Close() override {}
};

// A registry of a scene's windows, which it keeps alive: a window must not hold it in turn.
template <class WindowType>
class IWindowController {
 public:
  virtual ~IWindowController() = default;

  virtual void AddWindow(WindowType windowType, std::shared_ptr<IWindow> window) = 0;
  virtual void ShowWindow(WindowType windowType) = 0;
  virtual void CloseAllWindows() = 0;
};

// Decides which window may follow which.
template <class WindowType>
class IWindowFSM : public virtual IDisposable {
 public:
  virtual WindowType CurrentState() const = 0;
  virtual void Initialize(WindowType windowType) = 0;
  // Throws for a change that is not allowed.
  virtual void Advance(WindowType windowType) = 0;

  Event<WindowType> OnChangeWindow;
};

}  // namespace ringfall::core
