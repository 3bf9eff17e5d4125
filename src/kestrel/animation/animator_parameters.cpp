/*
 * Keeps named floats in a vector whose indices serve as ids. Entries are appended and not removed,
 * so an id stays valid, and code that resolves a name once can skip the linear search by name
 * afterwards.
 */
#include "kestrel/animation/animator_parameters.h"

#include <algorithm>

namespace kestrel {

AnimatorParameters::Id AnimatorParameters::Find(std::string_view name) {
  const Id id = std::ranges::find(_entries, name, &Entry::Name) - _entries.begin();
  // An index equal to the size means not found, and is exactly where the new entry lands.
  if (id == _entries.size()) {
    _entries.push_back({std::string(name)});
  }
  return id;
}

AnimatorParameters::Id AnimatorParameters::FindTrigger(std::string_view name) {
  const Id id = Find(name);
  _entries[id].IsTrigger = true;
  return id;
}

float AnimatorParameters::Get(std::string_view name) const {
  const auto found = std::ranges::find(_entries, name, &Entry::Name);
  return found == _entries.end() ? 0 : found->Value;
}

void AnimatorParameters::ResetTriggers() {
  for (Entry& entry : _entries) {
    entry.Value = entry.IsTrigger ? 0 : entry.Value;
  }
}

}  // namespace kestrel
