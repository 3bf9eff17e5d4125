#pragma once

#include "relay/protocol/value.h"

namespace ringfall::services {

// What properties, events, streams and remote calls carry: null, bool, int, float, double,
// std::string, Vec2, Vec3, std::vector<int>, a NetworkTable, or bot records. It converts from each.
// A peer may send any type, so read with `TryAs<T>()` or `Or(fallback)`.
using NetworkValue = relay::Value;
using NetworkValues = relay::Values;
// Values by byte key: `NetworkTable{{0, id}, {1, position}}`, `table.Get(1).TryAs<Vec3>()`.
using NetworkTable = relay::Table;

}  // namespace ringfall::services
