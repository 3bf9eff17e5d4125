/*
 * Loads a table of tuning numbers from JSON and answers typed reads from it. Each entry's "Value"
 * is turned into a float on loading, and the integer and boolean getters derive their results from
 * GetFloatValue, so its error for an absent key covers them too.
 */
#include "core/config/configs_provider.h"

#include "core/providers/json_table.h"

namespace ringfall::core {
namespace {

float ToNumber(const Json& value) {
  // Booleans become 1 or 0, which GetBooleanValue turns back.
  if (value.Kind() == EJsonKind::Bool) {
    return value.AsBool() ? 1.f : 0.f;
  }
  // Numbers may be written as text: "2.5" gives 2.5. Whatever does not parse is left to AsFloat.
  const auto parsed = value.IsString() ? ParseFloat(value.AsString()) : std::nullopt;
  return parsed ? *parsed : value.AsFloat();
}

}  // namespace

template <class Property>
void ConfigsProvider<Property>::LoadData(std::string_view jsonPath) {
  if (!_resources->LoadAsset<TextAsset>(jsonPath)) {
    throw Resources::Missing<TextAsset>(
        jsonPath, fmt::format("Erorr. Json: {} - not found in resources.", jsonPath));
  }
  // Filled apart and moved in at the end, so an exception midway leaves the earlier numbers in
  // place.
  OrderedMap<Property, float> properties;
  for (const auto& [key, entry] : LoadTable<OrderedMap<Property, Json>>(*_resources, jsonPath)) {
    properties[key] = ToNumber(entry["Value"]);
  }
  _properties = std::move(properties);
}

template <class Property>
int ConfigsProvider<Property>::GetIntegerValue(Property configProperty) const {
  const float value = GetFloatValue(configProperty);
  // Written as a negated test so that NaN fails as well. The upper bound is excluded because
  // 2147483648 is one more than the largest int.
  if (!(value >= -0x1p31f && value < 0x1p31f)) {
    throw Error("Error. Value of \"{}\" overflows an integer.", configProperty);
  }
  return RoundToInt(value);
}

template <class Property>
float ConfigsProvider<Property>::GetFloatValue(Property configProperty) const {
  const float* value = _properties.Find(configProperty);
  if (value == nullptr) {
    throw Error("Erorr. Not found value for \"{}\"", configProperty);
  }
  return *value;
}

template <class Property>
bool ConfigsProvider<Property>::GetBooleanValue(Property configProperty) const {
  return GetFloatValue(configProperty) != 0;
}

template <class Property>
void ConfigsProvider<Property>::SetValue(Property configProperty, float value) {
  if (float* stored = _properties.Find(configProperty)) {
    *stored = value;
  }
}

template class ConfigsProvider<EConfigProperty>;

}  // namespace ringfall::core
