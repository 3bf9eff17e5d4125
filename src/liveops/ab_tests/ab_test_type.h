#pragma once

#include "kestrel/support/enum.h"

namespace ringfall::liveops {

// The definition of `AllTests` is the switch over all the others.
KESTREL_ENUM(EABTestType, AllTests = 0, LandingAreaTimeTest = 2, LobbyShopFirstTabTest = 3,
             LobbyShopFirstLotsTest = 4, LobbyShopOneAdLotTest = 5,
             FirstDropItemGoodWeaponTest = 6);

}  // namespace ringfall::liveops
