/*
 * Maps C++ values to JSON and back by choosing a rule from the static type at compile time.
 * ReadInto and Write first ask the registered converters, then recurse through records, containers
 * and pointers down to plain values. Records supply a tuple of field references and one string of
 * names, which are walked in step. Converters are stored type-erased under a type key, so the key
 * and the void pointer passed with it must belong to the same type.
 */
#pragma once

#include <functional>
#include <map>

#include "kestrel/support/json.h"
#include "kestrel/support/ordered_map.h"
#include "kestrel/support/text.h"

// Lists the fields of a record that are read from and written to JSON, each under its own name.
// Put it inside the record, in a public section:
//
//   struct Fruit {
//     std::string Name;
//     int Seeds = 0;
//     KESTREL_JSON(Name, Seeds);
//   };
#define KESTREL_JSON(...)               \
  auto JsonFields() {                   \
    return std::tie(__VA_ARGS__);       \
  }                                     \
  auto JsonFields() const {             \
    return std::tie(__VA_ARGS__);       \
  }                                     \
  static std::string_view JsonNames() { \
    return #__VA_ARGS__;                \
  }                                     \
  static_assert(true)

namespace kestrel {

namespace detail {
// True when T is an instance of the given template, as in kIs<std::vector<int>, std::vector>; the
// specialization below supplies the true case.
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Parameters>
inline constexpr bool kIs<Template<Parameters...>, Template> = true;

// A type counts as a record once it has a static JsonNames, which KESTREL_JSON adds.
template <class T>
concept JsonRecord = requires {
  T::JsonNames();
};

// Removes and returns the first name of a comma-separated list.
std::string_view TakeName(std::string_view& names);
[[noreturn]] void ThrowNoConversion(EJsonKind kind, std::string_view type);
}  // namespace detail

// Converts between JSON and records, numbers, texts, enums (read by name or number, written as the
// number), vectors, optionals, shared pointers and ordered maps. An unknown member is skipped; an
// absent or null one leaves the field as constructed. A value of the wrong shape throws.
class JsonMapper {
 public:
  // The current engine's mapper.
  static JsonMapper& Current();

  // From now on, a value of this kind that is read into a T goes through `convert`.
  template <class T, class Convert>
  void AddImporter(EJsonKind kind, Convert convert) {
    // Adding again for the same type and kind replaces the earlier converter. The cast is sound
    // because ReadInto passes kTypeKey<T> together with the address of a T.
    _importers[{kTypeKey<T>, kind}] = [convert](const Json& json, void* out) {
      *static_cast<T*>(out) = convert(json);
    };
  }

  template <class T, class Convert>
  void AddExporter(Convert convert) {
    _exporters[kTypeKey<T>] = [convert](const void* value) {
      return Json(convert(*static_cast<const T*>(value)));
    };
  }

  template <class T>
  T FromText(std::string_view text) const {
    return Read<T>(Json::Parse(text));
  }

  template <class T>
  std::string ToText(const T& value) const {
    return Write(value).Dump();
  }

  template <class T>
  T Read(const Json& json) const {
    // Value initialization matters: a JSON null leaves the value untouched, so Read<int> then
    // gives 0.
    T value{};
    ReadInto(json, value);
    return value;
  }

  template <class T>
  void ReadInto(const Json& json, T& out) const {
    // Null returns before a converter is looked up, so `out` keeps what it had. Converters come
    // ahead of the built-in rules and can therefore override them, even for records.
    if (json.IsNull() || Import(kTypeKey<T>, json, &out)) {
      return;
    }
    if constexpr (detail::JsonRecord<T>) {
      ReadRecord(json, out);
    } else if constexpr (detail::kIs<T, std::vector>) {
      // A vector is replaced as a whole, and a null item becomes a default element.
      out.clear();
      for (const Json& item : json.Items()) {
        out.push_back(Read<typename T::value_type>(item));
      }
    } else if constexpr (detail::kIs<T, OrderedMap>) {
      // Unlike a vector, the map is not cleared: entries whose keys are absent from the JSON stay.
      for (const auto& [key, value] : json.Members()) {
        ReadInto(value, out[ReadKey<typename T::Entry::first_type>(key)]);
      }
    } else if constexpr (detail::kIs<T, std::optional>) {
      // The optional is filled before its content is read, so it stays engaged if that read
      // throws.
      ReadInto(json, out.emplace());
    } else if constexpr (detail::kIs<T, std::shared_ptr>) {
      ReadPointer(json, out);
    } else if constexpr (NamedEnum<T>) {
      out = json.IsString() ? ReadKey<T>(json.AsString()) : static_cast<T>(json.AsInt());
    } else if constexpr (requires { ReadPlain(json, out); }) {
      // The overloads take non-const references, so just their exact types match; a short, for
      // example, does not slip through as an int.
      ReadPlain(json, out);
    } else {
      // This fails at run time rather than at compile time, so a type served only by converters
      // still compiles.
      detail::ThrowNoConversion(json.Kind(), TypeName<T>());
    }
  }

  template <class T>
  Json Write(const T& value) const {
    if (auto exported = Export(kTypeKey<T>, &value)) {
      return *exported;
    }
    if constexpr (detail::JsonRecord<T>) {
      return WriteRecord(value);
    } else if constexpr (detail::kIs<T, std::vector>) {
      Json array = Json::Array();
      for (const auto& item : value) {
        array.Push(Write(item));
      }
      return array;
    } else if constexpr (detail::kIs<T, OrderedMap>) {
      Json object = Json::Object();
      for (const auto& [key, item] : value) {
        // JSON names are text, so an int key 7 is written as "7" and ReadKey parses it back.
        object.Set(fmt::format("{}", key), Write(item));
      }
      return object;
    } else if constexpr (detail::kIs<T, std::optional> || detail::kIs<T, std::shared_ptr>) {
      // Empty becomes null, which ReadInto later takes as leaving the field alone.
      return value ? Write(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else {
      return Json(value);
    }
  }

 private:
  static void ReadPlain(const Json& json, bool& out) { out = json.AsBool(); }
  static void ReadPlain(const Json& json, int& out) { out = json.AsInt(); }
  static void ReadPlain(const Json& json, std::int64_t& out) { out = json.AsInt64(); }
  static void ReadPlain(const Json& json, float& out) { out = json.AsFloat(); }
  static void ReadPlain(const Json& json, double& out) { out = json.AsDouble(); }
  static void ReadPlain(const Json& json, std::string& out) { out = json.AsString(); }
  static void ReadPlain(const Json& json, Json& out) { out = json; }

  // The optional gives the three ways of reading a key one shared failure test; a text key cannot
  // fail it.
  template <class Key>
  static Key ReadKey(const std::string& text) {
    std::optional<Key> key;
    if constexpr (NamedEnum<Key>) {
      key = EnumFromName<Key>(text);
    } else if constexpr (std::is_same_v<Key, int>) {
      key = ParseInt(text);
    } else {
      key = text;
    }
    if (!key) {
      throw Error("Error. \"{}\" is no {}.", text, TypeName<Key>());
    }
    return *key;
  }

  // A new record is read completely before `out` changes, so a throw leaves the old pointer in
  // place and other holders of the old record see no change. Dropping const allows a
  // shared_ptr<const T> to be filled.
  template <class T>
  void ReadPointer(const Json& json, std::shared_ptr<T>& out) const {
    if constexpr (detail::JsonRecord<T>) {
      auto record = std::make_shared<std::remove_const_t<T>>();
      ReadInto(json, *record);
      out = std::move(record);
    } else {
      detail::ThrowNoConversion(json.Kind(), TypeName<T>());
    }
  }

  template <class T>
  void ReadRecord(const Json& json, T& record) const {
    if (!json.IsObject()) {
      detail::ThrowNoConversion(json.Kind(), TypeName<T>());
    }
    auto names = T::JsonNames();
    // A name must be taken for each field even when its member is absent, or later fields would
    // get the wrong names. With {"Seeds":3}, Fruit takes "Name", finds nothing, then takes "Seeds"
    // and reads 3. The comma fold below guarantees this left-to-right order.
    const auto read = [&](auto& field) {
      if (const auto member = json.Find(detail::TakeName(names))) {
        ReadInto(*member, field);
      }
    };
    std::apply([&](auto&... fields) { (read(fields), ...); }, record.JsonFields());
  }

  template <class T>
  Json WriteRecord(const T& record) const {
    Json object = Json::Object();
    auto names = T::JsonNames();
    // Set's two arguments may be evaluated in either order: a nested record takes names from its
    // own list, not this one.
    std::apply(
        [&](const auto&... fields) { (object.Set(detail::TakeName(names), Write(fields)), ...); },
        record.JsonFields());
    return object;
  }

  bool Import(TypeKey type, const Json& json, void* out) const;
  std::optional<Json> Export(TypeKey type, const void* value) const;

  // Keyed by kind as well, so one type can be read differently from, say, a String and an Object.
  std::map<std::pair<TypeKey, EJsonKind>, std::function<void(const Json&, void*)>> _importers;
  std::map<TypeKey, std::function<Json(const void*)>> _exporters;
};

}  // namespace kestrel
