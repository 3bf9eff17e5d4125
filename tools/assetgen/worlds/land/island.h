#pragma once

#include <map>

#include "assetgen/worlds/land/chance.h"
#include "assetgen/worlds/land/ground_picture.h"
#include "assetgen/worlds/land/prop.h"

namespace assetgen::worlds {

// Where and how thickly props are strewn.
struct Spread {
  vec2 Center;
  float Radius = 0;
  int Count = 0;
  // Free ground that each needs around it.
  float Room = 2;
  // The heights of ground that suit them; by default, all above the beach.
  vec2 Heights{1.3f, 100};
  vec2 Scales{0.8f, 1.25f};
};

// A terrain and all that is built, planted and painted on it. Places are (x, z) from its centre.
class Island {
 public:
  // `pixels` is the side of the ground's picture.
  Island(Relief relief, int pixels) : _terrain(std::move(relief)), _pixels(pixels) {}

  // Stands the prop on the lowest ground under it; a yaw of 0 faces north, 90 east.
  void Put(const Prop& prop, vec2 place, float yaw = 0, float scale = 1);
  void PutAt(const Prop& prop, vec3 position, float yaw = 0, float scale = 1);
  // Fills the way between two places with copies, whose x axes lie along it, about `step` apart.
  void Row(const Prop& prop, vec2 from, vec2 to, float step);
  // Keeps off paving and other props, so build first and strew last.
  void Strew(const std::vector<Prop>& kinds, const Spread& spread);

  // Asphalt, with pavements and a dashed middle line; it must run along x or z.
  void Street(vec2 from, vec2 to);
  // A dirt track that rounds off the corners of its course.
  void Track(std::vector<vec2> course, float width);
  void Pave(vec2 center, vec2 size, Color color, int layer = kPaving);
  // Paving in square slabs.
  void Slabs(vec2 center, vec2 size, float slabSide, Color color = kPavement);
  // Rings of flagstones, between two radii.
  void Flagstones(vec2 center, vec2 radii);
  // A worn disc of bare ground.
  void Clearing(vec2 center, float radius, Color color = kDirt);
  // Small dark marks that give bare ground a grain.
  void Fleck(vec2 center, float radius, int count);
  // The same for all the grass; call it once the paving is done.
  void FleckGrass(int count);
  void Paint(const Stroke& stroke) { _strokes.push_back(stroke); }

  const Terrain& Land() const { return _terrain; }
  vec3 OnGround(vec2 place) const { return Raised(place, _terrain.HeightAt(place)); }
  // How far the nearest solid prop is; 0 inside one.
  float RoomAt(vec2 place) const;
  bool IsPaved(vec2 place, float margin = 0) const;
  const std::vector<vec3>& LootSpots() const { return _lootSpots; }
  // The props, merged by the square of the map that they stand in.
  const std::map<std::pair<int, int>, Prop>& Areas() const { return _areas; }
  // One mesh of every prop, such as `&Prop::Solid`.
  Mesh Merged(Mesh Prop::*mesh) const;
  Picture GroundPicture() const;

  static constexpr Color kDirt = Hex(0xd2b47c);
  static constexpr Color kAsphalt = Hex(0x69707c);
  static constexpr Color kPavement = Hex(0xd8d1c0);
  // Layers of paint.
  static constexpr int kSoil = 0;
  static constexpr int kPaving = 2;
  static constexpr int kMarkings = 4;

 private:
  void Inlay(vec2 place, const Mesh& mesh, vec2 shades);

  Terrain _terrain;
  int _pixels;
  Dice _dice{1};
  // Apart from the props' dice, so that repainting moves no tree.
  Dice _inlayDice{2};
  std::map<std::pair<int, int>, Prop> _areas;
  std::vector<Stroke> _strokes;
  // The rectangles that solid props stand on.
  std::vector<Stroke> _footprints;
  std::vector<vec3> _lootSpots;
};

}  // namespace assetgen::worlds
