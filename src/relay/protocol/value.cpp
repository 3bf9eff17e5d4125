/*
 * Stores small maps as vectors searched from front to back, and wraps a variant as the value they
 * hold. The constructor and `Merge` add entries through `Set`, so a key occurs once and keeps its
 * first place. Values can contain maps of values, so the bodies stand here, where both types are
 * complete.
 */
#include "relay/protocol/value.h"

#include <algorithm>

namespace relay {

template <class Key>
ValueMap<Key>::ValueMap(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) {
    Set(key, value);
  }
}

template <class Key>
const Value& ValueMap<Key>::Get(const Key& key) const {
  // One null serves all misses, so the returned reference outlives the call.
  static const Value kNull;
  const auto entry = std::ranges::find(_entries, key, &Entry::first);
  return entry == _entries.end() ? kNull : entry->second;
}

template <class Key>
bool ValueMap<Key>::Contains(const Key& key) const {
  return std::ranges::find(_entries, key, &Entry::first) != _entries.end();
}

// A null is stored like any other value here; only `Merge` takes it as a removal.
template <class Key>
void ValueMap<Key>::Set(const Key& key, Value value) {
  const auto entry = std::ranges::find(_entries, key, &Entry::first);
  if (entry == _entries.end()) {
    _entries.emplace_back(key, std::move(value));
  } else {
    entry->second = std::move(value);
  }
}

template <class Key>
void ValueMap<Key>::Merge(const ValueMap& changes) {
  for (const Entry& change : changes) {
    // Merging {a: null, c: 3} into {a: 1, b: 2} leaves {b: 2, c: 3}.
    if (change.second.IsNull()) {
      std::erase_if(_entries, [&](const Entry& entry) { return entry.first == change.first; });
    } else {
      Set(change.first, change.second);
    }
  }
}

template <class Key>
bool ValueMap<Key>::operator==(const ValueMap& other) const {
  // Order counts: the same entries inserted in another order compare unequal.
  return _entries == other._entries;
}

template class ValueMap<uint8_t>;
template class ValueMap<std::string>;

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool value) : _content(value) {}
Value::Value(int value) : _content(value) {}
Value::Value(float value) : _content(value) {}
Value::Value(double value) : _content(value) {}
// Without this overload a literal would become a bool, as that conversion is built in.
Value::Value(const char* value) : _content(std::string(value)) {}
Value::Value(std::string value) : _content(std::move(value)) {}
Value::Value(glm::vec2 value) : _content(value) {}
Value::Value(glm::vec3 value) : _content(value) {}
Value::Value(std::vector<int> value) : _content(std::move(value)) {}
Value::Value(Table value) : _content(std::move(value)) {}
Value::Value(Record value) : _content(std::move(value)) {}
Value::Value(RecordArray value) : _content(std::move(value)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Types must match too: an int 1 differs from a float 1.
bool Value::operator==(const Value& other) const {
  return _content == other._content;
}

}  // namespace relay
