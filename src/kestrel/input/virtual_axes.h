#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kestrel {

// Named values that an on-screen control writes and anybody reads.
class VirtualAxes {
 public:
  // Starts the axis at 0; registering a name again restarts it.
  void Register(std::string_view name) { _values[std::string(name)] = 0; }
  void Unregister(std::string_view name) { _values.erase(std::string(name)); }
  bool IsRegistered(std::string_view name) const { return _values.contains(name); }

  // Ignored for a name that is not registered.
  void Set(std::string_view name, float value) {
    if (const auto axis = _values.find(name); axis != _values.end()) {
      axis->second = value;
    }
  }

  // 0 for a name that is not registered.
  float Get(std::string_view name) const {
    const auto axis = _values.find(name);
    return axis == _values.end() ? 0 : axis->second;
  }

 private:
  std::map<std::string, float, std::less<>> _values;
};

}  // namespace kestrel
