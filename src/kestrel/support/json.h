#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kestrel/support/enum.h"

namespace kestrel {

KESTREL_ENUM(EJsonKind, Null, Bool, Integer, Fraction, String, Array, Object);

// A JSON value that keeps the order of its members. Copies, and the values found inside it, are
// views of the same document. Reading a value as another kind than it has throws.
class Json {
 public:
  Json();
  Json(bool value);
  Json(std::int64_t value);
  Json(int value) : Json(std::int64_t{value}) {}
  Json(double value);
  Json(std::string_view value);
  Json(const std::string& value) : Json(std::string_view(value)) {}
  Json(const char* value) : Json(std::string_view(value)) {}

  static Json Array();
  static Json Object(const std::vector<std::pair<std::string, Json>>& members = {});

  // Malformed text, or text nested absurdly deep, throws or gives nothing.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // As Parse, but a member named twice in one object throws instead of the later one replacing it.
  static Json ParseWithUniqueNames(std::string_view text);
  // On one line, without blanks.
  std::string Dump() const;

  EJsonKind Kind() const;
  bool IsNull() const { return Kind() == EJsonKind::Null; }
  bool IsInteger() const { return Kind() == EJsonKind::Integer; }
  bool IsNumber() const { return IsInteger() || Kind() == EJsonKind::Fraction; }
  bool IsString() const { return Kind() == EJsonKind::String; }
  bool IsArray() const { return Kind() == EJsonKind::Array; }
  bool IsObject() const { return Kind() == EJsonKind::Object; }

  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  // These two take any number.
  double AsDouble() const;
  float AsFloat() const;
  std::string AsString() const;

  std::vector<Json> Items() const;
  std::vector<std::pair<std::string, Json>> Members() const;
  // Nothing when the key is absent or this is no object.
  std::optional<Json> Find(std::string_view key) const;
  // Throws when the key is absent.
  Json operator[](std::string_view key) const;

  // These copy `value` in, and end the views taken from inside this value.
  Json& Push(const Json& value);
  Json& Set(std::string_view key, const Json& value);

 private:
  explicit Json(std::shared_ptr<void> node) : _node(std::move(node)) {}
  void Expect(EJsonKind kind) const;

  std::shared_ptr<void> _node;
};

}  // namespace kestrel
