#pragma once

#include "core/windows/window.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/ordered_map.h"

namespace ringfall {

// One window of every type, registered with a scene's window registry, that only says if it is
// open.
template <class WindowType>
class FakeWindows {
 public:
  struct Window final : core::IWindow {
    void Show() override { IsOpen = true; }
    void Close() override { IsOpen = false; }

    bool IsOpen = false;
  };

  explicit FakeWindows(core::IWindowController<WindowType>& registry) {
    for (const auto type : EnumValues<WindowType>()) {
      registry.AddWindow(type, _windows[type] = std::make_shared<Window>());
    }
  }

  Window& operator[](WindowType type) { return *_windows[type]; }

  // In the order of the enum.
  std::vector<WindowType> Open() const {
    auto open = _windows.Keys();
    std::erase_if(open, [this](WindowType type) { return !_windows.At(type)->IsOpen; });
    return open;
  }

 private:
  OrderedMap<WindowType, std::shared_ptr<Window>> _windows;
};

}  // namespace ringfall
