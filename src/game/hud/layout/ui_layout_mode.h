#pragma once

#include "kestrel/support/enum.h"

namespace ringfall::game {

// The numbers are stored in the profile.
KESTREL_ENUM(EGameUiLayoutMode, UiLayoutDefault, UiLayoutAlternate);

}  // namespace ringfall::game
