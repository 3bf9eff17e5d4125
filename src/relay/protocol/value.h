#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "relay/protocol/bytes.h"

namespace relay {

class Value;

// A few values by key, in the order of insertion.
template <class Key>
class ValueMap {
 public:
  using Entry = std::pair<Key, Value>;

  ValueMap() = default;
  ValueMap(std::initializer_list<Entry> entries);

  // Null when the key is absent.
  const Value& Get(const Key& key) const;
  bool Contains(const Key& key) const;
  void Set(const Key& key, Value value);
  // Takes over the entries of `changes`; a null among them removes its key.
  void Merge(const ValueMap& changes);

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  bool operator==(const ValueMap& other) const;

 private:
  std::vector<Entry> _entries;
};

using Table = ValueMap<uint8_t>;
using Properties = ValueMap<std::string>;

// An application's own record in its own encoding; see Client::RegisterRecordType.
struct Record {
  uint8_t Code = 0;
  Bytes Data;

  bool operator==(const Record&) const = default;
};

struct RecordArray {
  uint8_t Code = 0;
  std::vector<Bytes> Items;

  bool operator==(const RecordArray&) const = default;
};

// Anything that the service can carry. A value arrives with the type that it was sent with.
class Value {
 public:
  // The order of the alternatives gives their tags on the wire.
  using Variant = std::variant<std::monostate, bool, int, float, double, std::string, glm::vec2,
                               glm::vec3, std::vector<int>, Table, Record, RecordArray>;

  Value();
  Value(std::nullptr_t);
  Value(bool value);
  Value(int value);
  Value(float value);
  Value(double value);
  Value(const char* value);
  Value(std::string value);
  Value(glm::vec2 value);
  Value(glm::vec3 value);
  Value(std::vector<int> value);
  Value(Table value);
  Value(Record value);
  Value(RecordArray value);

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  bool IsNull() const { return _content.index() == 0; }
  bool HasTypeOf(const Value& other) const { return _content.index() == other._content.index(); }

  // Null when the value is of another type. Use this on whatever a peer sent.
  template <class T>
  const T* TryAs() const {
    return std::get_if<T>(&_content);
  }

  // Throws when the value is of another type.
  template <class T>
  const T& As() const {
    return std::get<T>(_content);
  }

  template <class T>
  T Or(T fallback) const {
    const T* value = TryAs<T>();
    return value ? *value : fallback;
  }

  const Variant& Content() const { return _content; }
  Variant& Content() { return _content; }

  bool operator==(const Value& other) const;

 private:
  Variant _content;
};

using Values = std::vector<Value>;

extern template class ValueMap<uint8_t>;
extern template class ValueMap<std::string>;

}  // namespace relay
