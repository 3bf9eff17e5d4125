/*
 * Builds the skinned meshes of one character from an Outfit: a detailed body with its headgear as
 * a separate mesh, and a coarse pair of the same. The private builders work in centimetres and tie
 * their pieces to the bones of EBone, and Join merges the results. The scale to metres comes last,
 * so that all the numbers before it share one unit. Joint positions come from rig.h, and the
 * heights of the pieces have to agree with them.
 */
#include "assetgen/characters/figure.h"

#include "assetgen/characters/rig.h"
#include "assetgen/kit/shapes.h"

// Modelled in centimetres.
namespace assetgen {
namespace {

constexpr float kMetres = 0.01f;
constexpr vec3 kHeadCenter{0, 161, 1};
constexpr int kBonesInLimb = 3;

// Both limbs from the right one's three pieces, which are modelled about x = 0.
Mesh Pair(const std::array<Mesh, kBonesInLimb>& pieces, vec3 joint, EBone leftUpper) {
  Mesh limbs;
  for (int i = 0; i < kBonesInLimb; ++i) {
    // The joint is in metres, so 0.29 becomes 29 here. Its height isn't used, because the pieces
    // already stand at theirs.
    const Mesh right = pieces[i].At({joint.x / kMetres, 0, 0});
    // In EBone the left bones come three before the right ones: for arms, i = 1 gives
    // kLeftLowerArm (5) and kRightLowerArm (8).
    limbs.Add(right.Mirrored().OnBone(leftUpper + i));
    limbs.Add(right.OnBone(leftUpper + kBonesInLimb + i));
  }
  return limbs;
}

// One skin over three bones, so that the waist bends without a gap.
Mesh Spread(Mesh trunk) {
  for (Vertex& corner : trunk.Corners) {
    // 100 is the height of the Spine joint in centimetres. The shirt's ring at 95 goes to the hips
    // and the one at 112 to the chest, so the faces between them stretch when the waist bends.
    corner.Bone = corner.Position.y < 100 ? kHips : corner.Position.y < 110 ? kSpine : kChest;
  }
  return trunk;
}

Mesh Trunk(const Outfit& outfit) {
  return Spread(
      Join({Loft({{{0, 77, 0}, {34, 20}, 5}, {{0, 86, 0}, {42, 27}, 6}, {{0, 95, 0}, {39, 26}, 6}},
                 outfit.Trousers),
            Loft({{{0, 95, 0}, {38, 25}, 6},
                  {{0, 112, 0}, {41, 28}, 6},
                  {{0, 133, 0}, {48, 30}, 6},
                  {{0, 143, 0}, {36, 21}, 6}},
                 outfit.Shirt)}));
}

// Modelled about the middle of the head, as the outfit's Face is, and then moved up. The neck runs
// from 139 to 147, into both the trunk, which ends at 143, and the head, which starts at 144.
Mesh Head(const Outfit& outfit) {
  return Join({Loft({{{0, -17, 2}, {23, 24}, 5},
                     {{0, -10, 0}, {33, 32}, 5},
                     {{0, 11, 0}, {34, 32}, 5},
                     {{0, 16, 0}, {25, 24}, 5}},
                    outfit.Skin),
               Taper({15, 15}, {15, 15}, 8, outfit.Skin.Shade(0.8f)).At({0, -22, -1}), outfit.Face})
      .At(kHeadCenter)
      .OnBone(kHead);
}

// Upper and lower arm overlap from 100 to 108, round the elbow at 103, so that bending opens no
// gap.
Mesh Arms(const Outfit& outfit) {
  const Mesh upper =
      Loft({{{0, 100, 0}, {13, 14}, 3.5f}, {{0, 134, 0}, {18, 19}, 5}, {{-2, 141, 0}, {11, 13}, 3}},
           outfit.Sleeve);
  const Mesh lower =
      Loft({{{0, 79, 0}, {11, 11}, 3}, {{0, 99, 0}, {14.5f, 15}, 4}, {{0, 108, 0}, {9, 10}, 3}},
           outfit.Forearm);
  const Mesh cuff =
      Loft({{{0, 77, 0}, {13.5f, 13.5f}, 3}, {{0, 83, 0}, {14.5f, 14.5f}, 3}}, outfit.Cuff);
  const Mesh fist = Join({BevelBox({12.5f, 14, 13.5f}, 3, outfit.Glove).At({0, 71, 0}),
                          Box({5, 7, 5}, outfit.Glove.Shade(1.12f)).At({-3, 71, 7})});
  return Pair({Join({upper, outfit.OnUpperArm}), Join({lower, cuff}), fist}, kShoulder,
              kLeftUpperArm);
}

Mesh Legs(const Outfit& outfit) {
  const Mesh thigh =
      Loft({{{0, 44, 0}, {16, 17}, 4}, {{0, 70, 0}, {21, 23}, 5}, {{-1, 88, 0}, {18, 21}, 5}},
           outfit.Trousers);
  const Mesh shin =
      Loft({{{0, 24, 0}, {17, 18}, 4}, {{0, 46, 0}, {18, 19}, 5}, {{0, 54, 0}, {12, 13}, 4}},
           outfit.Trousers.Shade(0.94f));
  const Mesh shaft =
      Loft({{{0, 9, 0}, {15, 16}, 4}, {{0, 27, 0}, {18.5f, 19.5f}, 4}}, outfit.Boots);
  const Mesh foot =
      Join({Loft({{{0, 3, 5}, {18, 29}, 4}, {{0, 9, 5}, {17, 28}, 4}, {{0, 15, 0}, {14, 16}, 4}},
                 outfit.Boots),
            Taper({18, 29}, {18, 29}, 3, outfit.Boots.Shade(0.55f)).At({0, 0, 5})});
  return Pair({thigh, Join({shin, shaft, outfit.OnShin}), foot}, kHipJoint, kLeftUpperLeg);
}

Mesh Post(float bottom, float top, vec2 size, Color color) {
  return Taper(size, size, top - bottom, color).At({0, bottom, 0});
}

}  // namespace

Mesh BodyMesh(const Outfit& outfit) {
  return Join({Trunk(outfit), Head(outfit), Arms(outfit), Legs(outfit),
               outfit.OnChest.OnBone(kChest), outfit.OnHips.OnBone(kHips)})
      .Scaled(kMetres);
}

Mesh HelmetMesh(const Outfit& outfit) {
  return outfit.Headgear.At(kHeadCenter).OnBone(kHead).Scaled(kMetres);
}

// Plain blocks in the outfit's colours, without its attached meshes. Within a limb, neighbours
// overlap to hide the joints.
Mesh FarBodyMesh(const Outfit& outfit) {
  return Join({Post(78, 97, {40, 26}, outfit.Trousers).OnBone(kHips),
               Taper({38, 28}, {46, 32}, 47, outfit.Shirt).At({0, 96, 0}).OnBone(kChest),
               Post(143, 172, {31, 30}, outfit.Skin).OnBone(kHead),
               Pair({Post(101, 140, {15, 16}, outfit.Sleeve),
                     Post(77, 105, {12, 13}, outfit.Forearm), Post(65, 78, {12, 13}, outfit.Glove)},
                    kShoulder, kLeftUpperArm),
               Pair({Post(45, 86, {19, 20}, outfit.Trousers),
                     Post(16, 50, {16, 17}, outfit.Trousers),
                     Post(0, 17, {17, 26}, outfit.Boots).At({0, 0, 4})},
                    kHipJoint, kLeftUpperLeg)})
      .Scaled(kMetres);
}

Mesh FarHelmetMesh(const Outfit& outfit) {
  const Mesh dome = Lathe({{0, 5}, {25, 5}, {19, 20}, {0, 25}}, 6, outfit.Hat);
  return dome.At(kHeadCenter).OnBone(kHead).Scaled(kMetres);
}

}  // namespace assetgen
