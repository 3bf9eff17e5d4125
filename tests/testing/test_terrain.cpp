/*
 * Collects slabs and keeps each one twice, as a pose with a size and as triangles of one shared
 * mesh, so that a test can try the same ground with either kind of collider. The building calls
 * chain, and nothing enters the scene until one of the Add functions runs.
 */
#include "testing/test_terrain.h"

#include "kestrel/physics/collider.h"
#include "kestrel/scene/scene_object.h"

namespace kestrel {

TestTerrain& TestTerrain::Box(const Vec3& center, const Vec3& size, const Vec3& angles) {
  _slabs.push_back({center, size, angles});
  const auto first = static_cast<uint32_t>(_mesh.Positions.size());
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of the index choose the corner: 5 is 101 in binary, so x and z are at +0.5 and y at
    // -0.5. The corner is scaled first, then turned, then moved.
    const Vec3 unit = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
    _mesh.Positions.push_back(center + Euler(angles) * (unit * size));
  }
  // Two triangles for each of the six faces, wound so that their normals point outwards. `first`
  // shifts them to this box's own corners.
  for (const uint32_t corner : {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                                4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5}) {
    _mesh.Indices.push_back(first + corner);
  }
  return *this;
}

TestTerrain& TestTerrain::Ramp(float z, float degrees) {
  const Vec3 angles(-degrees, 0, 0);
  // The centre lies half the thickness below and half the length along the tilted surface, which
  // puts the near upper edge exactly at height 0 and at `z`.
  return Box(Vec3(0, 0, z) + Euler(angles) * Vec3(0, -0.5f, 15), {20, 1, 30}, angles);
}

void TestTerrain::AddAsMesh() const {
  SceneObject::Create("Terrain").Add<MeshCollider>(std::make_shared<Mesh>(_mesh));
}

void TestTerrain::AddAsBoxes() const {
  for (const Slab& slab : _slabs) {
    SceneObject& object = SceneObject::Create("Terrain");
    object.SetPose(slab.Center, Euler(slab.Angles));
    object.Add<BoxCollider>(slab.Size);
  }
}

PhysicsBody& AddTestCharacter(const Vec3& position) {
  SceneObject& object = SceneObject::Create("Character");
  object.SetLayer(LayerNamed("Player"));
  object.SetPosition(position);
  object.Add<CapsuleCollider>(0.35f, 1.8f, Vec3(0, 0.9f, 0));
  return object.Add<PhysicsBody>();
}

}  // namespace kestrel
