#pragma once

#include "assetgen/kit/model.h"
#include "assetgen/weapons/gun.h"

namespace assetgen {

// The clips for a weapon's finished node tree.
std::vector<Clip> GunClips(const Node& root, const Gun& gun);
std::vector<Clip> FistClips(const Node& root);

}  // namespace assetgen
