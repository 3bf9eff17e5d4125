#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

// An animator's named values. Bools and triggers are held as 0 and 1.
class AnimatorParameters {
 public:
  using Id = size_t;

  // Adds the parameter, at zero, when it is new.
  Id Find(std::string_view name);
  Id FindTrigger(std::string_view name);
  // Zero for an unknown name.
  float Get(std::string_view name) const;

  float& operator[](Id id) { return _entries[id].Value; }
  float operator[](Id id) const { return _entries[id].Value; }

  void ResetTriggers();

 private:
  struct Entry {
    std::string Name;
    float Value = 0;
    bool IsTrigger = false;
  };

  std::vector<Entry> _entries;
};

}  // namespace kestrel
