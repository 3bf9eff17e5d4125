/*
 * Cuts flat white emblems that face +z and sets them on signs, and builds the pillars and ground
 * rings that mark a place. `Sign` takes whichever emblem mesh it is given and scales it to its
 * shield. Bright faces go into `Glow`, which world.cpp draws unlit and without a draw distance, so
 * signs and pads can be read from afar.
 */
#include "assetgen/worlds/scenery/signs.h"

#include "assetgen/worlds/land/chance.h"

namespace assetgen::worlds {

using namespace palette;

namespace {

constexpr float kRelief = 0.1f;
constexpr Color kEmblem = Hex(0xffffff);

Mesh Cutout(const Outline& outline) {
  return Extrude(outline, kRelief, kEmblem);
}

Mesh Disc(float inner, float outer, Color color) {
  return Ring(inner, outer, 16, color).Turned({90, 0, 0});
}

}  // namespace

Mesh ParachuteEmblem() {
  Outline canopy = {{0.55f, 0.22f}, {0.28f, 0.1f}, {0, 0.22f}, {-0.28f, 0.1f}, {-0.55f, 0.22f}};
  // The hem above ends at x = -0.55, so the arc has to run on from yaw -90 to 90, or the outline
  // would cross itself.
  for (int yaw = -90; yaw <= 90; yaw += 20) {
    canopy.push_back(Heading(yaw) * vec2(0.85f, 0.75f) + vec2(0, 0.1f));
  }
  const auto cord = [](float x) {
    return Cutout({{x, 0.12f}, {x - 0.08f, 0.12f}, {0, -0.55f}, {0.06f, -0.55f}});
  };
  return Join({Cutout(canopy), cord(0.84f).Add(cord(0.32f)).BothSides(),
               Box({0.36f, 0.34f, kRelief}, kEmblem).At({0, -0.68f, 0})});
}

Mesh CrosshairEmblem() {
  return Join({Disc(0.52f, 0.68f, kEmblem), Disc(0, 0.13f, kEmblem),
               Box({0.14f, 0.58f, kRelief}, kEmblem).At({0, 0.6f, 0}).Around(4, {0, 0, 1})});
}

Mesh ShirtEmblem() {
  // The right half; it closes along x = 0, where its mirror image meets it without a gap.
  return Cutout({{0, 0.42f},
                 {0.16f, 0.47f},
                 {0.26f, 0.62f},
                 {0.5f, 0.56f},
                 {0.88f, 0.2f},
                 {0.64f, -0.06f},
                 {0.45f, 0.1f},
                 {0.45f, -0.68f},
                 {0, -0.68f}})
      .BothSides();
}

Mesh StarEmblem() {
  Outline star;
  for (int point = 0; point < 10; ++point) {
    star.push_back(Heading(point * 36) * (point % 2 ? 0.38f : 0.88f));
  }
  return Cutout(star);
}

Mesh PistolEmblem() {
  return Cutout({{-0.62f, 0.48f},
                 {0.75f, 0.48f},
                 {0.75f, 0.16f},
                 {0.12f, 0.16f},
                 {0.08f, -0.1f},
                 {-0.18f, -0.1f},
                 {-0.28f, -0.6f},
                 {-0.66f, -0.6f},
                 {-0.52f, 0.12f},
                 {-0.68f, 0.22f}});
}

Prop Sign(vec2 size, Color color, const Mesh& emblem, float shieldRadius) {
  // With a height of 2 and a radius of 0.8 the centre is at 1.88, so the rim, at 1.1 radii,
  // reaches down to 1.0 and overlaps the frame, which ends at 1.18.
  const vec3 shieldCenter(0, size.y / 2 + shieldRadius + 0.08f, 0);
  // Built at a radius of 1, so one scaling fits discs and emblem alike; the 0.05 lift keeps the
  // emblem clear of the disc.
  const Mesh face =
      Join({Disc(0, 1, color), Disc(1, 1.1f, kEmblem), emblem.Scaled(0.92f).At({0, 0, 0.05f})});
  Prop sign;
  sign.Shape(BevelBox({size + 0.36f, 0.26f}, 0.06f, color))
      .Shape(Rod({0, 0, -0.1f}, {0, 0, 0.1f}, shieldRadius * 1.1f, shieldRadius * 1.1f, 16, color)
                 .At(shieldCenter));
  // From back to front: frame at 0.13, dark panel at 0.145, title at 0.16. Faces at the same depth
  // would flicker.
  sign.Glow = Join({Panel({0, 0, kSignFace - 0.015f}, size, Hex(0x232a3a)),
                    face.Scaled(shieldRadius).At(shieldCenter + vec3(0, 0, 0.15f))});
  return sign;
}

Prop Pillars(float span, float height, Color color) {
  const float width = 0.2f + span * 0.07f;
  Prop pillars;
  pillars.Body(Slab({span / 2, 0, -width / 2}, {width, height, width}, kWhite).BothSides());
  const Mesh foot = Taper(vec2(width * 1.7f), vec2(width * 1.25f), 0.9f, color);
  const Mesh bands = Slab({0, height * 0.45f, 0}, {width * 1.12f, 0.3f, width * 1.12f}, color)
                         .Repeated(2, {0, 0.6f, 0});
  return pillars.Shape(Join({foot, bands}).At({span / 2, 0, -width / 2}).BothSides());
}

Prop Pad(float radius, Color color) {
  // Half a chevron with its tip at z = 0 and its arm towards +z, so the mirrored pair points at
  // the ring.
  const Mesh arrow =
      Mesh()
          .AddQuad({0, 0, 0}, {0, 0, 0.35f}, {0.55f, 0, 0.8f}, {0.55f, 0, 0.45f}, color)
          .BothSides();
  const Mesh marks = Join({Ring(0, radius * 0.8f, 20, Mix(color, kWhite, 0.45f)),
                           Ring(radius * 0.8f, radius * 0.88f, 20, kEmblem),
                           Ring(radius * 0.88f, radius, 20, color),
                           arrow.At({0, 0, radius + 0.5f}).Repeated(3, {0, 0, 0.95f})});
  return {.Glow = marks.At({0, 0.04f, 0})};
}

}  // namespace assetgen::worlds
