#pragma once

#include "kestrel/physics/body.h"
#include "kestrel/render/mesh.h"

namespace kestrel {

// Scenery for tests of physics and navigation, put together from slabs.
class TestTerrain {
 public:
  TestTerrain& Box(const Vec3& center, const Vec3& size, const Vec3& angles = {});
  // Level ground at height 0.
  TestTerrain& Floor(float size = 60) { return Box({0, -0.5f, 0}, {size, 1, size}); }
  // Rises from height 0 at `z` towards +z.
  TestTerrain& Ramp(float z, float degrees);

  // As one triangle mesh, or as a box collider for each slab.
  void AddAsMesh() const;
  void AddAsBoxes() const;

  const Mesh& Triangles() const { return _mesh; }

 private:
  struct Slab {
    Vec3 Center, Size, Angles;
  };

  std::vector<Slab> _slabs;
  Mesh _mesh;
};

// A capsule 1.8 m tall on the layer "Player", with its origin at its feet.
PhysicsBody& AddTestCharacter(const Vec3& position);

}  // namespace kestrel
