/*
 * Keeps key-value pairs in one vector and searches it from the front, comparing keys with == and
 * needing neither a hash nor an ordering. Every look-up ends in the const Find; the mutable
 * versions call the const ones and cast the result back. Find answers a missing key with null, At
 * throws, and operator[] appends a new entry.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "kestrel/support/error.h"

namespace kestrel {

// A small map that iterates in insertion order. Look-up is linear, and any insertion or removal
// invalidates references to its values.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  // Repeated keys in the list are all stored: Find sees the first of them, and Remove erases them
  // all.
  OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

  // Null when the key is absent.
  const Value* Find(const Key& key) const {
    for (const auto& entry : _entries) {
      if (entry.first == key) {
        return &entry.second;
      }
    }
    return nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) {
      return *value;
    }
    // Decided at compile time, so a key type that fmt cannot print still compiles and gets the
    // plain message below.
    if constexpr (fmt::is_formattable<Key>::value) {
      throw Error("Error. Key not found: {}", key);
    }
    throw Error("Error. Key not found.");
  }
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  Value& operator[](const Key& key) {
    Value* value = Find(key);
    // A missing key gets a value-initialised Value, so a number starts at 0.
    return value ? *value : _entries.emplace_back(key, Value()).second;
  }

  bool Remove(const Key& key) {
    // The key is captured by copy, because the caller's reference may point into an entry that the
    // erasure moves or destroys.
    return std::erase_if(_entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void Clear() { _entries.clear(); }

  std::vector<Key> Keys() const { return Collect<Key>(&Entry::first); }
  std::vector<Value> Values() const { return Collect<Value>(&Entry::second); }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  // Order counts: the same pairs inserted in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  template <class T>
  std::vector<T> Collect(T Entry::*half) const {
    std::vector<T> result;
    for (const auto& entry : _entries) {
      result.push_back(entry.*half);
    }
    return result;
  }

  std::vector<Entry> _entries;
};

}  // namespace kestrel
