/*
 * Turns the gun descriptions into files: a model with hands, flash and clips, an item icon and,
 * for a few guns, a kill icon. GenerateWeapons walks through both gun lists and then adds the bare
 * fists. A model is built in a fixed order: the gun's nodes and hand points, then the skinned
 * hands placed on those points, then the clips, which need the finished tree.
 */
#include <numeric>

#include "assetgen/characters/rig.h"
#include "assetgen/generators.h"
#include "assetgen/kit/portrait.h"
#include "assetgen/weapons/handling.h"
#include "assetgen/weapons/hands.h"

namespace assetgen {
namespace {

using namespace palette;

constexpr double kFarDistance = 16;
constexpr std::size_t kFarTriangles = 90;
// A pistol is held higher and further out than a gun with a stock.
constexpr vec3 kPistolReach{-0.02f, 0.025f, 0.08f};
constexpr vec3 kRightElbow{0.42f, -0.5f, -0.8f};
// Directions towards the elbows: both forearms run outwards, down and back.
constexpr vec3 kLeftElbow{-0.52f, -0.56f, -0.66f};
// These are indices into Model::Bones, so both models must list the left bone first.
enum EHand { kLeft, kRight };

// Takes a {z, y} pair of the side view to metres; x is 0, the middle plane of the gun.
vec3 Point(vec2 side) {
  return vec3(0, side.y, side.x) * kMetresPerGunUnit;
}

// The largest triangles: what is left out is too small to see from afar.
Mesh Coarse(const Mesh& mesh) {
  std::vector<float> areas;
  for (std::size_t first = 0; first < mesh.Corners.size(); first += 3) {
    const Vertex* v = &mesh.Corners[first];
    // The cross product is twice the area, which sorts just as well.
    areas.push_back(
        glm::length(glm::cross(v[1].Position - v[0].Position, v[2].Position - v[0].Position)));
  }
  std::vector<int> order(areas.size());
  std::iota(order.begin(), order.end(), 0);
  // The stable sort keeps equal areas in mesh order, so repeated runs pick the same triangles. A
  // mesh of 100 triangles loses its 10 smallest; one of 90 or fewer loses none.
  std::ranges::stable_sort(order, std::greater(), [&](int triangle) { return areas[triangle]; });
  order.resize(std::min(order.size(), kFarTriangles));
  Mesh coarse;
  for (const int triangle : order) {
    std::copy_n(&mesh.Corners[triangle * 3], 3, std::back_inserter(coarse.Corners));
  }
  return coarse;
}

// Petals and tongues are single quads ringed about z, the line of fire. A smaller yellow flame
// lies within the orange one, turned by 8 degrees so that their petals do not coincide.
Mesh Flash(float size) {
  const auto flame = [](float scale, Color color) {
    const Mesh petal =
        Mesh().AddQuad({0, 0, 0}, {1.8f, 3.4f, 1}, {0, 9, 3}, {-1.8f, 3.4f, 1}, color);
    const Mesh tongue = Mesh().AddQuad({0, 0, 0}, {0, 3, 6}, {0, 0, 20}, {0, -3, 6}, color);
    return Join({petal.Around(3, {0, 0, 1}),
                 petal.Scaled(0.7f).Turned({0, 0, 38}).Around(4, {0, 0, 1}),
                 tongue.Around(3, {0, 0, 1})})
        .Scaled(scale);
  };
  return Join({flame(1, Mix(kOrange, kGold, 0.5f)),
               flame(0.7f, kYellow).Turned({0, 0, 8}).At({0, 0, -0.4f}),
               Sphere(2.8f, 5, kWhite).At({0, 0, 1})})
      .Scaled(size * kMetresPerGunUnit);
}

Mesh LeftHand(ESupport support) {
  // The elbow's x is negated beforehand because mirroring flips it back, so the finished forearm
  // points along kLeftElbow.
  const Mesh gripping = GrippingHand(kLeftElbow * vec3(-1, 1, 1)).Mirrored();
  switch (support) {
    case ESupport::ForeEnd:
      return CuppingHand(kLeftElbow);
    case ESupport::ForeGrip:
      return gripping;
    case ESupport::BothOnGrip:
      // Slightly larger and shifted, so that the left hand wraps round the right one on the same
      // grip.
      return gripping.Scaled(1.06f).At({-1.6f, -2.6f, 1.4f});
  }
  return {};
}

// Both hands are modelled about their own bones, which must be in the tree already.
void AddHands(Model& model, const Mesh& left, const Mesh& right) {
  const auto placed = [&](const Mesh& hand, EHand bone) {
    // Scaling comes first because the bones are placed in metres while the hands are in gun units.
    return hand.Scaled(kMetresPerGunUnit)
        .Transformed(PlaceOf(model.Root, model.Bones[bone]))
        .OnBone(bone);
  };
  const Mesh hands = Join({placed(left, kLeft), placed(right, kRight)});
  Node& node = model.Root.Add("Hands").Draw(hands, HandsMaterial());
  node.Skinned = true;
  node.Extras["castShadow"] = false;
}

Mesh Whole(const Gun& gun) {
  return Join({gun.Frame, gun.Magazine, gun.Slide});
}

Model GunModel(const Gun& gun) {
  Model model{{gun.Key}, {"LeftHandPoint", "RightHandPoint"}};
  Node& motion =
      model.Root.Add("Motion", gun.Support == ESupport::BothOnGrip ? kPistolReach : vec3(0));
  motion.Add("Frame").Draw(gun.Frame.Scaled(kMetresPerGunUnit));
  // The far version holds all three parts in one mesh. Magazine and Slide stop being drawn at the
  // same distance, so the three limits must stay equal or parts would show twice or be missing.
  motion.Add("Frame_LOD1")
      .Draw(Coarse(Whole(gun)).Scaled(kMetresPerGunUnit))
      .Extras["lodDistance"] = kFarDistance;
  motion.Add("Magazine").Draw(gun.Magazine.Scaled(kMetresPerGunUnit)).Extras["drawDistance"] =
      kFarDistance;
  motion.Add("Slide").Draw(gun.Slide.Scaled(kMetresPerGunUnit)).Extras["drawDistance"] =
      kFarDistance;
  // The flash grows with the recoil: a Kick of 3 gives a size of 1.6.
  motion.Add("Muzzle", Point(gun.Muzzle))
      .Add("Flash")
      .Draw(Flash(1 + 0.2f * gun.Kick), {.Name = "Flame", .Unlit = true, .DoubleSided = true})
      .Extras["castShadow"] = false;
  motion.Add("LeftHandPoint", Point(gun.LeftHand));
  motion.Add("RightHandPoint");
  AddHands(model, LeftHand(gun.Support), GrippingHand(kRightElbow));
  model.Clips = GunClips(model.Root, gun);
  return model;
}

// The left fist mirrors the right one, so its turns about y and z have opposite signs while the
// turn about x is the same.
Model FistsModel() {
  const vec3 middle(-kFirstPersonGrip.x, 0.03f, 0);
  Model model{{"Fistattack"}, {"LeftFist", "RightFist"}};
  Node& motion = model.Root.Add("Motion");
  motion.Add("Muzzle", middle + vec3(0, 0.15f, 0));
  motion.Add("LeftFist", middle + vec3(-0.2f, 0.025f, 0.04f), Euler({-42, 14, 88}));
  motion.Add("RightFist", middle + vec3(0.21f, 0.015f, 0), Euler({-42, -14, -88}));
  const Mesh fist = Fist({0.08f, -0.1f, -1});
  AddHands(model, fist.Mirrored(), fist);
  model.Clips = FistClips(model.Root);
  return model;
}

Picture ItemIcon(const Mesh& mesh) {
  return Portrait(mesh, {.Size = {256, 128}});
}

Picture FistsIcon() {
  // The arm points along -z here, and whatever lies behind -19 is flattened onto that plane. The
  // long sleeve would otherwise shrink the fist in the icon.
  const Mesh arm = Colored(Fist({0, 0, -1}), {}).Warped([](vec3 p) {
    return vec3(p.x, p.y, std::max(p.z, -19.0f));
  });
  return ItemIcon(arm.Turned({0, 0, 35}).Turned({0, 112, 0}));
}

// Keys that are not in the table write nothing. One flat colour without light leaves a mere
// silhouette.
void WriteKillIcon(const Output& output, const std::string& key, const Mesh& side) {
  const std::map<std::string, std::string> events = {
      {"M1911", "Pistol"}, {"AK47", "Rifle"}, {"BenelliM4", "Shotgun"}, {"M24", "Sniper"}};
  if (events.contains(key)) {
    output.Write("GameEventsInfoIcons/PlayerKill" + events.at(key),
                 Portrait(side.Painted(Color{}), {.Size = {192, 96}, .Lit = false, .Rim = {}}));
  }
}

}  // namespace

void GenerateWeapons(const Output& output) {
  for (const std::vector<Gun>& guns : {SmallArms(), LongArms()}) {
    for (const Gun& gun : guns) {
      // A quarter turn shows the gun from the side. The kill icon uses this view as it is, while
      // the item icon tilts it a little further.
      const Mesh side = Whole(gun).Turned({0, 90, 0});
      output.Write("Models/Weapons/" + gun.Key, GunModel(gun));
      output.Write("ItemsIcons/Weapon/" + gun.Key, ItemIcon(side.Turned({-8, -14, 5})));
      WriteKillIcon(output, gun.Key, side);
    }
  }
  output.Write("Models/Weapons/Fistattack", FistsModel());
  output.Write("ItemsIcons/Weapon/Fistattack", FistsIcon());
}

}  // namespace assetgen
