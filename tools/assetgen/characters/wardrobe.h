#pragma once

#include "assetgen/kit/shapes.h"

// Pieces that several outfits use, in centimetres and placed as `Outfit` says.
namespace assetgen {

// A flat mark that faces +z.
Mesh Patch(vec2 size, vec3 at, Color color);
Mesh Block(vec3 size, vec3 at, Color color);
Mesh Pouch(vec3 size, vec3 at, Color color);
// A belt, collar or stripe round an upright shape.
Mesh Band(float bottom, float top, vec2 size, float bevel, Color color);
// A five-pointed badge that faces +z.
Mesh Star(float radius, vec3 at, Color color);

// `frown` tilts the brows, in degrees.
Mesh Eyes(Color iris, Color brows, float frown);
Mesh NoseAndEars(Color skin);
Mesh Mouth();
Mesh Grin();
Mesh Moustache(Color hair);
// The back of the head and the sideburns.
Mesh ShortHair(Color hair);
// A skull cap, from the brow up to `top`.
Mesh Dome(float top, Color color);
// Two lenses about the origin, facing +z.
Mesh Goggles(Color frame, Color lens);

Mesh Belt(Color leather, Color buckle);
Mesh Vest(Color color);
Mesh Rucksack(Color color);
Mesh KneePad(Color color);

}  // namespace assetgen
