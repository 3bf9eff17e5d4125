#pragma once

#include <vector>

#include "kestrel/support/enum.h"

namespace ringfall::services {

// The numbers are stored in the profile.
KESTREL_ENUM(CloudRegionCode, eu, us, asia, jp, none, au, usw, sa, cae, kr, in, ru, rue);

// The regions among which the game chooses.
inline std::vector<CloudRegionCode> PlayableRegions() {
  using enum CloudRegionCode;
  return {asia, ru, eu, us, jp, cae};
}

}  // namespace ringfall::services
