/*
 * Wraps nlohmann's ordered JSON behind a type-erased shared pointer. A value points at one node
 * and shares ownership of the whole document around it, so views found by Items, Members and Find
 * stay valid after the parent Json is gone. Text enters through ParseNode, whose callback limits
 * depth and can reject repeated names. Typed readers check the kind through Expect and throw Error
 * on a mismatch.
 */
#include "kestrel/support/json.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "kestrel/support/error.h"

namespace kestrel {
namespace {

using Node = nlohmann::ordered_json;

// Copying and writing a value recurse, so depth is bounded where text comes in.
constexpr int kMaxDepth = 64;

// The cast holds because a node comes from Own or aliases a Node inside such a document.
Node& NodeOf(const std::shared_ptr<void>& node) {
  return *static_cast<Node*>(node.get());
}

std::shared_ptr<void> Own(Node node) {
  return std::make_shared<Node>(std::move(node));
}

// The outermost value has depth 0, so depth 64 passes and 65 throws. Throwing matters: returning
// false would make the parser drop the value and carry on.
bool CheckDepth(int depth, Node::parse_event_t, Node&) {
  if (depth > kMaxDepth) {
    throw Error("Error. Json is nested too deep.");
  }
  return true;
}

// Turns the library's exceptions into Error, the one type that TryParse catches.
std::shared_ptr<void> ParseNode(std::string_view text, const Node::parser_callback_t& check) {
  try {
    return Own(Node::parse(text, check));
  } catch (const Node::exception& exception) {
    throw Error("Error. Json is malformed: {}", exception.what());
  }
}

}  // namespace

// This holds a JSON null, not a null pointer, so NodeOf can be used on it.
Json::Json() : _node(Own(nullptr)) {}
Json::Json(bool value) : _node(Own(value)) {}
Json::Json(std::int64_t value) : _node(Own(value)) {}
Json::Json(double value) : _node(Own(value)) {}
Json::Json(std::string_view value) : _node(Own(std::string(value))) {}

Json Json::Array() {
  return Json(Own(Node::array()));
}

Json Json::Object(const std::vector<std::pair<std::string, Json>>& members) {
  Json object(Own(Node::object()));
  for (const auto& [key, value] : members) {
    object.Set(key, value);
  }
  return object;
}

Json Json::Parse(std::string_view text) {
  return Json(ParseNode(text, CheckDepth));
}

// For {"a":{"a":1},"a":2} the inner "a" goes into a second set and passes, while the last one is
// already in the outer set and throws. A key event comes only between the start and end of its
// object, so back() has a set to look in.
Json Json::ParseWithUniqueNames(std::string_view text) {
  // The names met so far in each object that is still open, innermost last.
  std::vector<std::set<std::string>> openObjects;
  return Json(ParseNode(text, [&](int depth, Node::parse_event_t event, Node& parsed) {
    CheckDepth(depth, event, parsed);
    if (event == Node::parse_event_t::object_start) {
      openObjects.emplace_back();
    } else if (event == Node::parse_event_t::object_end) {
      openObjects.pop_back();
    } else if (event == Node::parse_event_t::key &&
               !openObjects.back().insert(parsed.get<std::string>()).second) {
      throw Error("Error. Json names the member \"{}\" twice.", parsed.get<std::string>());
    }
    return true;
  }));
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const Error&) {
    return std::nullopt;
  }
}

// Bytes that are not valid UTF-8 are written as the replacement character instead of throwing.
std::string Json::Dump() const {
  return NodeOf(_node).dump(-1, ' ', false, Node::error_handler_t::replace);
}

EJsonKind Json::Kind() const {
  switch (NodeOf(_node).type()) {
    case Node::value_t::boolean:
      return EJsonKind::Bool;
    // The parser stores non-negative integers as unsigned and negative ones as signed; both count
    // as Integer.
    case Node::value_t::number_integer:
    case Node::value_t::number_unsigned:
      return EJsonKind::Integer;
    case Node::value_t::number_float:
      return EJsonKind::Fraction;
    case Node::value_t::string:
      return EJsonKind::String;
    case Node::value_t::array:
      return EJsonKind::Array;
    case Node::value_t::object:
      return EJsonKind::Object;
    default:
      return EJsonKind::Null;
  }
}

void Json::Expect(EJsonKind kind) const {
  if (Kind() != kind) {
    throw Error("Error. Json value is {}, not {}.", Kind(), kind);
  }
}

bool Json::AsBool() const {
  Expect(EJsonKind::Bool);
  return NodeOf(_node).get<bool>();
}

int Json::AsInt() const {
  // Reading 64 bits first lets 3000000000 be reported as out of range instead of wrapping.
  const std::int64_t value = AsInt64();
  if (!std::in_range<int>(value)) {
    throw Error("Error. Json number {} is out of range.", value);
  }
  return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
  Expect(EJsonKind::Integer);
  const Node& node = NodeOf(_node);
  // An unsigned 9223372036854775808 is one past the signed maximum and would turn negative in the
  // conversion below.
  if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>())) {
    throw Error("Error. Json number {} is out of range.", Dump());
  }
  return node.get<std::int64_t>();
}

double Json::AsDouble() const {
  if (!IsInteger()) {
    Expect(EJsonKind::Fraction);
  }
  return NodeOf(_node).get<double>();
}

float Json::AsFloat() const {
  const double value = AsDouble();
  // 1e39 is above the largest float, about 3.4e38, and throws. Values too small for a float pass
  // and round towards zero.
  if (std::abs(value) > std::numeric_limits<float>::max()) {
    throw Error("Error. Json number {} is out of range.", value);
  }
  return static_cast<float>(value);
}

std::string Json::AsString() const {
  Expect(EJsonKind::String);
  return NodeOf(_node).get<std::string>();
}

std::vector<Json> Json::Items() const {
  Expect(EJsonKind::Array);
  std::vector<Json> items;
  for (Node& item : NodeOf(_node)) {
    // The aliasing pointer owns the document but points at the item, so a change made through the
    // item shows in the document.
    items.push_back(Json(std::shared_ptr<void>(_node, &item)));
  }
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  Expect(EJsonKind::Object);
  std::vector<std::pair<std::string, Json>> members;
  for (auto& [key, value] : NodeOf(_node).get_ref<Node::object_t&>()) {
    members.emplace_back(key, Json(std::shared_ptr<void>(_node, &value)));
  }
  return members;
}

std::optional<Json> Json::Find(std::string_view key) const {
  Node& node = NodeOf(_node);
  const auto found = node.find(std::string(key));
  if (found == node.end()) {
    return std::nullopt;
  }
  return Json(std::shared_ptr<void>(_node, &*found));
}

Json Json::operator[](std::string_view key) const {
  if (auto value = Find(key)) {
    return *value;
  }
  throw Error("Error. Json has no member \"{}\".", key);
}

Json& Json::Push(const Json& value) {
  Expect(EJsonKind::Array);
  // The copy is finished before the array grows, so `value` may be this array or a view inside it.
  NodeOf(_node).push_back(Node(NodeOf(value._node)));
  return *this;
}

Json& Json::Set(std::string_view key, const Json& value) {
  Expect(EJsonKind::Object);
  // Copy first: adding a key can move the members, and `value` may be a view of one of them.
  // Setting an existing key keeps its place in the order.
  Node copy = NodeOf(value._node);
  NodeOf(_node)[std::string(key)] = std::move(copy);
  return *this;
}

}  // namespace kestrel
