#pragma once

#include "assetgen/kit/model.h"

// First-person hands, in centimetres. Their colours come from the material, so that one mesh
// serves every skin. `elbow` is the direction in which the forearm leaves the view.
namespace assetgen {

struct HandColors {
  Color Sleeve = palette::kOlive;
  Color Cuff = palette::kPine;
  Color Glove = palette::kBark;
  Color Fingers = Hex(0xe0a374);
};

Material HandsMaterial(const HandColors& colors = {});

// A right hand round an upright grip at the origin.
Mesh GrippingHand(vec3 elbow);
// A left hand that carries, from below, a fore-end lying along z just above the origin.
Mesh CuppingHand(vec3 elbow);
// A right fist at the origin, knuckles towards +z.
Mesh Fist(vec3 elbow);

// The hands with those colours in their vertices, as an icon needs them.
Mesh Colored(const Mesh& hands, const HandColors& colors);

}  // namespace assetgen
