#pragma once

#include <optional>

#include "drive/driver.h"

namespace ringfall::drive {

// The direction in which the current scene's shortest walk leaves `from`; none at the walk's end.
std::optional<Vec3> WayTowards(const Vec3& from, const Vec3& to);

// Waits for control, then steers to the object until it is there or control is taken away. It stops
// short of an object that cannot be stood on, and puts the crosshair on it.
void WalkTo(Driver& driver, std::string_view object);

}  // namespace ringfall::drive
