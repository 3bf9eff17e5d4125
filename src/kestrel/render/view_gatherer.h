#pragma once

#include "kestrel/render/frame_content.h"
#include "kestrel/render/frustum.h"
#include "kestrel/render/quality.h"

namespace kestrel {

class Camera;
class MeshRenderer;
class ParticleSystem;

// Finds what one camera sees, at which level of detail, and the order to draw it in.
class ViewGatherer {
 public:
  // Skinned meshes add their bones to `frame`.
  ViewGatherer(const Camera& camera, const QualityLevel& quality, FrameContent& frame);

  // Call once. Of `lists` it takes those in the world.
  ViewContent Gather(const DrawQueue& lists);

 private:
  bool IsForeground(const MeshRenderer& renderer, float distance) const;
  void AddRenderer(const MeshRenderer& renderer);
  size_t AddBones(const MeshRenderer& renderer, const Skin& skin);
  void AddBlobShadow(const MeshRenderer& renderer);
  void AddParticles(const ParticleSystem& system);
  void AddPanels(const DrawQueue& lists);

  const Camera& _camera;
  FrameContent& _frame;
  ViewContent _view;
  Frustum _frustum;
  std::optional<Frustum> _shadowFrustum;
  float _detailPerMetre;  // Turns a distance into the one that draw distances are compared with.
};

}  // namespace kestrel
