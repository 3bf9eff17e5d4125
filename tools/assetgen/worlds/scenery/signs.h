#pragma once

#include "assetgen/worlds/land/prop.h"

namespace assetgen::worlds {

// Emblems about 2 m across, centred on the origin, that tell the hub's places apart without words.
Mesh ParachuteEmblem();
Mesh CrosshairEmblem();
Mesh ShirtEmblem();
Mesh StarEmblem();
Mesh PistolEmblem();

// A framed dark board, centred on the origin, with the emblem on a shield above it. The title goes
// on the face at z = `kSignFace`.
inline constexpr float kSignFace = 0.16f;
Prop Sign(vec2 size, Color color, const Mesh& emblem, float shieldRadius);
// Two pillars, `span` apart between their centres.
Prop Pillars(float span, float height, Color color);
// A bright ring on the ground, with arrows that lead into it from the front.
Prop Pad(float radius, Color color);

}  // namespace assetgen::worlds
