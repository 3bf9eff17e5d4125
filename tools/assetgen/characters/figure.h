#pragma once

#include "assetgen/characters/outfit.h"

// The skinned meshes of a dressed character, in metres.
namespace assetgen {

Mesh BodyMesh(const Outfit& outfit);
Mesh HelmetMesh(const Outfit& outfit);
Mesh FarBodyMesh(const Outfit& outfit);
Mesh FarHelmetMesh(const Outfit& outfit);

}  // namespace assetgen
