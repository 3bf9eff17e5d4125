/*
 * Maps window types to windows in two controllers that differ in what CloseAllWindows reaches:
 * each registered window, or those shown since the last closing. A type has to be added before it
 * is shown, or WindowOf throws; adding it twice throws as well.
 */
#pragma once

#include "core/windows/window.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/ordered_map.h"

namespace ringfall::core {

template <class WindowType>
class WindowRegistry : public IWindowController<WindowType> {
 protected:
  IWindow& WindowOf(WindowType windowType) const {
    const auto* window = _windows.Find(windowType);
    if (window == nullptr) {
      throw Error("Error. Window, for windowType: {} - not exists", windowType);
    }
    return **window;
  }

  OrderedMap<WindowType, std::shared_ptr<IWindow>> _windows;
};

// Closes every window, shown or not.
template <class WindowType>
class WindowController final : public WindowRegistry<WindowType> {
 public:
  void AddWindow(WindowType windowType, std::shared_ptr<IWindow> window) override {
    if (this->_windows.Contains(windowType)) {
      throw Error("Error. Window, for windowType: {} - exist", windowType);
    }
    this->_windows[windowType] = std::move(window);
  }

  void ShowWindow(WindowType windowType) override { this->WindowOf(windowType).Show(); }

  void CloseAllWindows() override {
    for (const auto& window : this->_windows.Values()) {
      window->Close();
    }
  }
};

// Remembers which windows it has shown, and closes only those.
template <class WindowType>
class WindowControllerAdvanced final : public WindowRegistry<WindowType> {
 public:
  void AddWindow(WindowType windowType, std::shared_ptr<IWindow> window) override {
    if (this->_windows.Contains(windowType)) {
      throw Error("Error. Window, for windowType: {} already exists", windowType);
    }
    this->_windows[windowType] = std::move(window);
  }

  void ShowWindow(WindowType windowType) override {
    // Looked up first, so an unknown type throws without being recorded as open.
    IWindow& window = this->WindowOf(windowType);
    if (std::ranges::find(_openedWindows, windowType) == _openedWindows.end()) {
      // A type already listed is not shown again until CloseAllWindows. It is listed before Show,
      // so a CloseAllWindows called from within Show covers this window too.
      _openedWindows.push_back(windowType);
      window.Show();
    }
  }

  void CloseAllWindows() override {
    // The list is emptied before the first Close. A window shown from within a Close is thus
    // recorded for the next closing and does not disturb this loop.
    for (const WindowType windowType : std::exchange(_openedWindows, {})) {
      this->WindowOf(windowType).Close();
    }
  }

 private:
  std::vector<WindowType> _openedWindows;
};

}  // namespace ringfall::core
