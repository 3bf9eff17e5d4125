#pragma once

#include <string>
#include <variant>

#include "kestrel/support/ordered_map.h"

namespace kestrel {
class Json;
}

namespace ringfall::services {

// The first alternative stands for a text that was never set.
using AnalyticsValue = std::variant<std::monostate, int, bool, std::string>;
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

Json ParametersToJson(const AnalyticsParameters& parameters);
// Throws on anything but an object of such values.
AnalyticsParameters ParametersFromJson(const Json& json);

}  // namespace ringfall::services
