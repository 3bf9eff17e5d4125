/*
 * Converts analytics parameters to a JSON object and back, name by name. Integers, booleans and
 * texts each match a JSON kind of their own, so the type of a value survives the round trip, and
 * null is read back as a text that was never set.
 */
#include "services/plugins/analytics/analytics_parameters.h"

#include "kestrel/support/json.h"

namespace ringfall::services {
namespace {

struct ValueWriter {
  Json operator()(std::monostate) const { return {}; }
  Json operator()(const auto& value) const { return value; }
};

AnalyticsValue ReadValue(const Json& json) {
  switch (json.Kind()) {
    case EJsonKind::Null:
      return {};
    case EJsonKind::Bool:
      return json.AsBool();
    case EJsonKind::Integer:
      return json.AsInt();
    // Any other kind ends up here too, so refusing what is not a text is left to AsString.
    default:
      return json.AsString();
  }
}

}  // namespace

Json ParametersToJson(const AnalyticsParameters& parameters) {
  Json json = Json::Object();
  for (const auto& [name, value] : parameters) {
    json.Set(name, std::visit(ValueWriter(), value));
  }
  return json;
}

AnalyticsParameters ParametersFromJson(const Json& json) {
  AnalyticsParameters parameters;
  for (const auto& [name, value] : json.Members()) {
    parameters[name] = ReadValue(value);
  }
  return parameters;
}

}  // namespace ringfall::services
