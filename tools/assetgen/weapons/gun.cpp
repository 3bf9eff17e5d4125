/*
 * Supplies the parts that guns are put together from, in gun units. Most parts take ranges as
 * (rear, front) along z and (bottom, top) along y, and are centred on x 0. Simple solids come
 * first, and the sights, rail and other fittings are built from them. A part is returned in its
 * final place, so a gun can join parts without moving them.
 */
#include "assetgen/weapons/gun.h"

namespace assetgen {

using namespace palette;

Mesh Slab(const Outline& outline, float width, Color color) {
  // The bevel is a fifth of the width but at most 0.8: 0.76 for a width of 3.8, and 0.8 from a
  // width of 4 on.
  return Profile(outline, width, color, std::min(width * 0.2f, 0.8f));
}

Mesh Bar(vec2 z, vec2 y, float width, Color color) {
  return BoxBetween({-width / 2, y[0], z[0]}, {width / 2, y[1], z[1]}, color);
}

Mesh Housing(vec2 z, vec2 y, float width, Color color) {
  return Slab({{z[0], y[0]}, {z[1], y[0]}, {z[1], y[1]}, {z[0], y[1]}}, width, color);
}

Mesh Spun(const Outline& profile, float y, Color color) {
  // The lathe spins about y, so the turn lays that axis along z. The lift to the line's height
  // comes last, or the turn would carry it along.
  return Lathe(profile, 8, color).Turned({90, 0, 0}).At({0, y, 0});
}

Mesh Tube(vec2 z, float y, float radius, Color color) {
  return Rod({0, y, z[0]}, {0, y, z[1]}, radius, radius, radius < 2 ? 6 : 8, color);
}

Mesh Barrel(vec2 z, float y, float radius, Color color) {
  // The bore is a dark disc of 0.6 of the radius. It lies 0.05 in front of the tube's end, since
  // in the same plane the two would flicker.
  return Join({Tube(z, y, radius, color),
               Spun({{radius * 0.6f, z[1] + 0.05f}, {0, z[1] + 0.05f}}, y, kBlack.Shade(0.4f))});
}

Mesh PistolGrip(Color color) {
  return Slab({{-2, 5}, {3.6f, 5}, {1.4f, -7}, {-4.6f, -6.4f}}, 3.8f, color);
}

Mesh Trigger() {
  return Join({Bar({2, 9}, {0.2f, 1}, 1.4f, kCharcoal), Bar({8.2f, 9}, {1, 5}, 1.4f, kCharcoal),
               Beam({0, 5, 4.6f}, {0, 2, 5.6f}, {0.9f, 0.9f}, kSilver)});
}

Mesh IronSights(vec2 z, vec2 base, float line) {
  // The two rear posts reach the line of sight and the block between them stops 1 below it, which
  // leaves the notch. The orange tip of the front post ends at the same height, so notch and tip
  // line up.
  return Join(
      {Bar({z[0], z[0] + 1}, {base[0], line}, 0.8f, kCharcoal).At({1, 0, 0}).BothSides(),
       Profile({{z[0], base[0]}, {z[0] + 4, base[0]}, {z[0] + 1, line - 1}, {z[0], line - 1}}, 2.7f,
               kCharcoal),
       Bar({z[1] - 1.4f, z[1]}, {base[1], line - 0.7f}, 0.9f, kCharcoal),
       Bar({z[1] - 1.2f, z[1] - 0.2f}, {line - 0.7f, line}, 0.6f, kOrange)});
}

Mesh Rail(vec2 z, float y) {
  constexpr float kPitch = 5;
  const Mesh tooth = Bar({z[0], z[0] + 2.5f}, {y + 0.6f, y + 1.2f}, 2.6f, kGunmetal);
  // The last tooth needs no gap after it, hence the extra 2.5. A rail of 20 gets 4 teeth, which
  // end at 17.5, and one of 22.5 gets 5, which end flush.
  return Join({Bar(z, {y, y + 0.6f}, 2.2f, kCharcoal),
               tooth.Repeated(static_cast<int>((z[1] - z[0] + 2.5f) / kPitch), {0, 0, kPitch})});
}

Mesh Scope(vec2 z, float y, Color color) {
  // The turret sits here, and the two mounts lie evenly around it, from 3 to 5 behind and ahead.
  // The scope has to be longer than 15, or the steps of its profile would run backwards.
  const float middle = (z[0] + z[1]) / 2 - 1;
  return Join(
      {Spun({{2.8f, z[0]},
             {2.8f, z[0] + 4},
             {1.8f, z[0] + 6},
             {1.8f, z[1] - 9},
             {3.5f, z[1] - 5},
             {3.5f, z[1]}},
            y, color),
       Spun({{2.1f, z[0]}, {2.8f, z[0]}}, y, kBlack),
       Spun({{0, z[0] - 0.3f}, {2.1f, z[0]}}, y, kBlue),
       Spun({{3.5f, z[1]}, {0, z[1] - 0.5f}}, y, kGlass),
       Cylinder(1.3f, 3.2f, 6, kGold).At({0, y, middle}),
       Bar({middle - 5, middle - 3}, {y - 5.5f, y}, 2.6f, kCharcoal).Repeated(2, {0, 0, 8})});
}

Mesh ReflexSight(float z, float y) {
  return Join({Bar({z - 3, z + 4}, {y, y + 1.6f}, 4.4f, kCharcoal),
               Bar({z + 1.5f, z + 3.5f}, {y + 1.6f, y + 5.6f}, 0.5f, kCharcoal)
                   .At({2.3f, 0, 0})
                   .BothSides(),
               Bar({z + 1.5f, z + 3.5f}, {y + 5.6f, y + 6.1f}, 4.6f, kCharcoal),
               Bar({z - 3.1f, z - 2}, {y + 0.5f, y + 1.1f}, 1.4f, kRed)});
}

Mesh Bipod(float z, float y) {
  return Beam({1.4f, y, z}, {3, y - 5, z + 17}, {1.3f, 1.3f}, kSteel).BothSides();
}

}  // namespace assetgen
