#pragma once

#include "kestrel/support/enum.h"

namespace ringfall::lobby {

// Lowest first. The numbers are stored in the profile.
KESTREL_ENUM(ELeagueType, NoLeagueYet, Bronze, Silver, Gold, Platinum, Diamond, Royal);

}  // namespace ringfall::lobby
