#pragma once

#include "assetgen/worlds/land/prop.h"

namespace assetgen::worlds {

// Tall or bright things that tell a player where he is.
Prop Lighthouse();
Prop Windmill();
Prop RadioMast();
Prop WaterTower();
Prop Silo();
Prop StorageTank(Color band);
Prop Smokestack();
// Spans 20 m along x.
Prop GantryCrane();
Prop ControlTower();
Prop Hangar();
Prop Fountain();
Prop RuinedArch();
Prop RuinedColumn(float height);
// A deck 3.2 m up, reached by a ramp at the back.
Prop Watchtower();
// Runs 20 m along +z, with its deck at y = 0.
Prop Pier();

}  // namespace assetgen::worlds
