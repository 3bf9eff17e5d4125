#pragma once

#include "assetgen/worlds/land/prop.h"

namespace assetgen::worlds {

// Things to take cover behind.
Prop Crate(float side, Color color = Hex(0xd09c56));
Prop CrateStack();
Prop Container(Color color);
Prop Sandbags();
Prop ConcreteBarrier();
Prop HayBale();
Prop TyreStack();
Prop Table(vec3 size);

// Lengths of 3 m along x, for rows.
Prop RailFence(Color color);
Prop StoneWall();
Prop Hedge();
Prop ConcreteWall();

Prop Car(Color paint);
Prop Truck(Color paint);
Prop Boat(Color hull);
Prop SmallPlane(Color paint);

}  // namespace assetgen::worlds
