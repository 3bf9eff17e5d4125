#pragma once

#include <string>

#include "assetgen/kit/mesh.h"

namespace assetgen {

// All that makes one skin differ from another. Its meshes are in centimetres.
struct Outfit {
  std::string Name;
  Color Skin;
  Color Shirt;
  Color Sleeve;
  Color Forearm;
  Color Cuff;
  Color Glove;
  // Seen only in first person.
  Color Fingers;
  Color Trousers;
  Color Boots;
  // What the headgear's colour comes to from far away.
  Color Hat;
  // These two are placed from the middle of the head, whose face lies at z = 16.
  Mesh Face;
  Mesh Headgear;
  // These are placed from the ground. Limbs are given for the right side, about x = 0.
  Mesh OnChest;
  Mesh OnHips;
  Mesh OnUpperArm;
  Mesh OnShin;
};

std::vector<Outfit> Outfits();

}  // namespace assetgen
