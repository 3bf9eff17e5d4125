/*
 * Ties a mesh to a scene object: finds the bones that its skins need, keeps its world bounds and
 * registers it with `Running` while enabled. `SetMesh` looks up bones by name once, and `BonesOf`
 * then finds them by the skin's address.
 */
#include "kestrel/render/mesh_renderer.h"

#include "kestrel/render/model_instance.h"
#include "kestrel/render/running.h"
#include "kestrel/scene/scene_object.h"

namespace kestrel {
namespace {

// How far a pose may carry a skinned mesh from where it rests, in metres.
constexpr float kPoseReach = 1.5f;

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, Handle<ModelInstance> rig)
    : _rig(std::move(rig)) {
  SetMesh(std::move(mesh));
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  decltype(_bones) bones;
  for (const Mesh* level = mesh.get(); level; level = level->Simpler.get()) {
    // Simpler levels may have skins of their own; neighbours that share one need a single lookup.
    if (const Skin* skin = level->Rig.get();
        skin && (bones.empty() || bones.back().first != skin)) {
      bones.emplace_back(skin, FindBones(*skin));
    }
  }
  // Members change only after all bones are found, so a throw leaves the old mesh in place.
  _mesh = std::move(mesh);
  _bones = std::move(bones);
  _boundsVersion.reset();
}

const Aabb& MeshRenderer::Bounds() const {
  // Recomputed only when the object's pose version has moved on or `SetMesh` has cleared the
  // stored one.
  if (const std::uint32_t version = Object().PoseVersion(); _boundsVersion != version) {
    _boundsVersion = version;
    const Aabb rest = _mesh ? _mesh->Bounds : Aabb{};
    const float reach = IsSkinned() ? kPoseReach : 0;
    _bounds = Aabb{rest.Min - reach, rest.Max + reach}.Transformed(Object().Matrix());
  }
  return _bounds;
}

const MeshRenderer::Bones& MeshRenderer::BonesOf(const Skin& skin) const {
  return std::ranges::find(_bones, &skin, &std::pair<const Skin*, Bones>::first)->second;
}

void MeshRenderer::OnEnable() {
  Running<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable() {
  Running<MeshRenderer>::Remove(this);
}

MeshRenderer::Bones MeshRenderer::FindBones(const Skin& skin) const {
  Bones bones;
  for (const std::string& name : skin.JointNames) {
    bones.emplace_back(_rig->Node(name));
  }
  return bones;
}

}  // namespace kestrel
