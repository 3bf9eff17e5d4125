#pragma once

#include <string>

#include "assetgen/kit/shapes.h"

// Guns are described in about centimetres, seen from the side: z runs from the grip to the muzzle
// and y up from the middle of the right hand.
namespace assetgen {

// Guns are a little larger than life, to suit the chunky characters.
inline constexpr float kMetresPerGunUnit = 0.0118f;

// What the left hand does.
enum class ESupport { ForeEnd, ForeGrip, BothOnGrip };

struct Gun {
  std::string Key;
  Mesh Frame;
  // What the left hand swaps in a reload.
  Mesh Magazine;
  // What jumps back at a shot.
  Mesh Slide;
  // These two are (z, y).
  vec2 Muzzle;
  vec2 LeftHand;
  ESupport Support = ESupport::ForeEnd;
  // The y of the line of sight.
  float Sight = 14;
  // 1 is a rifle's recoil.
  float Kick = 1;
  float FireSeconds = 0.14f;
};

std::vector<Gun> SmallArms();
std::vector<Gun> LongArms();

// A side view with softened edges.
Mesh Slab(const Outline& outline, float width, Color color);
// A box over a range of z and a range of y; a bar's edges are sharp, a housing's softened.
Mesh Bar(vec2 z, vec2 y, float width, Color color);
Mesh Housing(vec2 z, vec2 y, float width, Color color);
Mesh Tube(vec2 z, float y, float radius, Color color);
// Spins (radius, z) points about a line at height y.
Mesh Spun(const Outline& profile, float y, Color color);
// A tube that shows its bore at the front.
Mesh Barrel(vec2 z, float y, float radius, Color color);

Mesh PistolGrip(Color color);
Mesh Trigger();
// A notch at the rear z and a bright post at the front z, from `base` heights up to `line`.
Mesh IronSights(vec2 z, vec2 base, float line);
Mesh Rail(vec2 z, float y);
Mesh Scope(vec2 z, float y, Color color);
Mesh ReflexSight(float z, float y);
// Folded forward under the barrel.
Mesh Bipod(float z, float y);

}  // namespace assetgen
