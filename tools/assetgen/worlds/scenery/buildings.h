#pragma once

#include "assetgen/worlds/land/prop.h"

namespace assetgen::worlds {

// All of these can be entered, by more than one door.
Prop Cottage(Color walls, Color roof);
// Two storeys; the upper one is shut.
Prop Townhouse(Color walls, Color roof);
Prop Chapel();
Prop Barn();
Prop Warehouse(Color walls);
Prop Cabin(Color walls, Color roof);
Prop FuelStation();

}  // namespace assetgen::worlds
