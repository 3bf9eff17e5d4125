/*
 * Splits the field names recorded by KESTREL_JSON and looks up the custom converters that
 * JsonMapper tries before its built-in rules.
 */
#include "kestrel/support/json_mapper.h"

namespace kestrel {

std::string_view detail::TakeName(std::string_view& names) {
  const auto name = names.substr(0, names.find(','));
  // The last name has no comma after it, hence the min: "Name, Seeds" leaves " Seeds", then
  // nothing.
  names.remove_prefix(std::min(name.size() + 1, names.size()));
  return Trim(name);
}

void detail::ThrowNoConversion(EJsonKind kind, std::string_view type) {
  throw Error("Error. A Json {} cannot be read as {}.", kind, type);
}

bool JsonMapper::Import(TypeKey type, const Json& json, void* out) const {
  const auto found = _importers.find({type, json.Kind()});
  if (found == _importers.end()) {
    return false;
  }
  found->second(json, out);
  return true;
}

std::optional<Json> JsonMapper::Export(TypeKey type, const void* value) const {
  const auto found = _exporters.find(type);
  return found == _exporters.end() ? std::nullopt : std::optional(found->second(value));
}

}  // namespace kestrel
