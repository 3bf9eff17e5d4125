#pragma once

#include "kestrel/render/mesh.h"

namespace kestrel {

// Flat, puffy clouds on the unit sphere, to be seen from its centre. Always the same ones.
std::shared_ptr<const Mesh> MakeClouds();

}  // namespace kestrel
