#pragma once

#include <limits>

#include "kestrel/render/mesh.h"
#include "kestrel/scene/component.h"
#include "kestrel/support/math.h"

namespace kestrel {

class ModelInstance;

// Draws a mesh at its object, or, when the mesh is skinned, on the bones of `rig`.
class MeshRenderer final : public Component {
 public:
  explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = nullptr, Handle<ModelInstance> rig = {});

  const std::shared_ptr<const Mesh>& SharedMesh() const { return _mesh; }
  // None draws nothing. Throws when the rig lacks one of a skinned mesh's bones.
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  bool IsSkinned() const { return _mesh && _mesh->Rig; }

  // Replaces the material of the mesh's first part; none brings the mesh's own back.
  void SetMaterial(std::shared_ptr<const Material> material) { _material = std::move(material); }
  const std::shared_ptr<const Material>& MaterialOverride() const { return _material; }

  // In the world; for a skinned mesh, with room for any pose.
  const Aabb& Bounds() const;
  // The objects that a skin's joints follow. The skin is the mesh's or that of a simpler one.
  const std::vector<Handle<SceneObject>>& BonesOf(const Skin& skin) const;

  void OnEnable() override;
  void OnDisable() override;

  // Multiplies the material; an alpha below 1 makes it see-through.
  Color Tint{1};
  // Metres from the eye to the bounds, at the default quality and field of view.
  float MinDrawDistance = 0;
  float DrawDistance = std::numeric_limits<float>::infinity();
  // Into the shadow map, at the quality levels that have one.
  bool CastsShadow = true;
  // Metres. Above zero, a soft spot darkens the ground beneath the object.
  float BlobShadowRadius = 0;

 private:
  using Bones = std::vector<Handle<SceneObject>>;

  Bones FindBones(const Skin& skin) const;

  std::shared_ptr<const Mesh> _mesh;
  std::shared_ptr<const Material> _material;
  Handle<ModelInstance> _rig;
  std::vector<std::pair<const Skin*, Bones>> _bones;
  mutable Aabb _bounds;
  mutable std::optional<std::uint32_t> _boundsVersion;
};

// While its object is at a camera's side, the meshes beneath it are drawn in front of the whole
// world: first-person hands and weapons never sink into a wall.
class ForegroundGroup final : public Component {};

}  // namespace kestrel
