/*
 * Turns the running renderers, particle systems and world panels into the draw lists of one
 * camera. The constructor works out the matrices first, because the frustums that test visibility
 * are built from them. Gather then filters by layer, distance and frustum, picks a mesh and
 * material for what remains, and sorts the results. Bones go into the frame's shared list, while
 * everything else collects in the view, which Gather moves out at its end.
 */
#include "kestrel/render/view_gatherer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "kestrel/render/blob_shadow.h"
#include "kestrel/render/camera.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/render/particle_system.h"
#include "kestrel/render/running.h"
#include "kestrel/scene/scene_object.h"

namespace kestrel {
namespace {

// All in metres.
constexpr float kForegroundReach = 1.5f;  // From the eye to a foreground group.
constexpr float kForegroundNearClip = 0.02f;
constexpr float kForegroundFarClip = 10;
constexpr float kShadowDepth = 150;  // From the shadow map's centre towards the sun, and away.
constexpr float kBlobShadowRange = 60;

constexpr float kBlobShadowSharpness = 1.2f;
constexpr float kDefaultFieldOfView = 60;

// The sun's view of the ground ahead. It moves by whole texels, so that edges do not crawl.
Mat4 WorldToShadow(const SceneObject& eye, const Vec3& sunDirection) {
  constexpr float kTexel = 2 * kShadowRange / kShadowMapSize;
  const Quat toSunSpace = glm::conjugate(LookRotation(sunDirection));
  const Vec3 ahead = eye.Position() + eye.Forward() * (kShadowRange * 0.6f);
  // Rounded in the sun's space, where the map's texels lie along the axes. With texels of 0.1 m, a
  // centre at 3.14 becomes 3.1 and stays there until the eye has moved far enough for the next
  // step.
  const Vec3 center = glm::round(toSunSpace * ahead / kTexel) * kTexel;
  const Vec3 reach(kShadowRange, kShadowRange, kShadowDepth);
  // Read from right to left: turn into the sun's space, move the centre to the origin, then divide
  // by the reach, so that the covered box spans -1 to 1.
  return glm::translate(glm::scale(Mat4(1), 1.f / reach), -center) * glm::mat4_cast(toSunSpace);
}

ViewContent EmptyView(const Camera& camera, const QualityLevel& quality,
                      const FrameContent& frame) {
  const Mat4 worldToView = camera.WorldToView();
  const float aspect = frame.Aspect();
  // The foreground has its own clip range, so that things very close to the eye are not cut off.
  // The sky's matrix keeps only the camera's rotation, so the sky never comes nearer.
  ViewContent view{
      .Eye = camera.Object().Position(),
      .WorldToClip = camera.Projection(aspect) * worldToView,
      .ForegroundToClip =
          camera.Projection(aspect, kForegroundNearClip, kForegroundFarClip) * worldToView,
      .SkyToClip = camera.Projection(aspect, 0.1f, 2) * Mat4(glm::mat3(worldToView)),
      .FarClip = camera.FarClip(),
      .Perspective = !camera.OrthographicSize,
      .Sky = camera.Background == EBackground::Sky && !camera.OrthographicSize,
  };
  if (camera.Background != EBackground::Keep) {
    view.Background = camera.BackgroundColor;
  }
  if (quality.ShadowMap && view.Perspective) {
    view.WorldToShadow = WorldToShadow(camera.Object(), frame.Air.SunDirection);
  }
  return view;
}

// Zooming in brings detail back, as coming closer would.
float DetailPerMetre(const Camera& camera, const QualityLevel& quality) {
  // A field of view of 30 gives 0.5, so with a detail range of 1 something 20 m away counts as 10
  // m. Views wider than 60 do not reduce detail. Orthographic cameras get 0, which makes every
  // distance count as 0.
  const float zoom = std::min(camera.FieldOfView() / kDefaultFieldOfView, 1.f);
  return camera.OrthographicSize ? 0 : zoom / quality.DetailRange;
}

const std::shared_ptr<const Mesh>& LevelOfDetail(const std::shared_ptr<const Mesh>& mesh,
                                                 float distance) {
  // Walks down the chain while the next mesh's own threshold is reached. It returns a reference
  // into the chain, whose address AddRenderer stores, so the chain must outlive the draw.
  return mesh->Simpler && distance >= mesh->SimplerFrom ? LevelOfDetail(mesh->Simpler, distance)
                                                        : mesh;
}

const Material& MaterialOf(const MeshRenderer& renderer, const Mesh& mesh, const MeshPart& part) {
  static const Material plain;
  // The override replaces the first part's material only. The plain material is static because
  // draws keep a pointer to what is returned.
  if (renderer.MaterialOverride() && &part == &mesh.Parts.front()) {
    return *renderer.MaterialOverride();
  }
  return part.Surface ? *part.Surface : plain;
}

void AddSpot(std::vector<SpotVertex>& spots, const Vec3& center, const Quat& facing, float radius,
             float sharpness, const Color& premultiplied) {
  const Rgba8 tint = glm::clamp(premultiplied, 0.f, 1.f) * 255.f;
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    spots.push_back({center + facing * Vec3(corner * radius, 0), {corner, sharpness}, tint});
  }
}

}  // namespace

// The order of the members matters: both frustums read the finished view. Without a shadow matrix
// the shadow frustum stays empty, and nothing casts.
ViewGatherer::ViewGatherer(const Camera& camera, const QualityLevel& quality, FrameContent& frame)
    : _camera(camera),
      _frame(frame),
      _view(EmptyView(camera, quality, frame)),
      _frustum(_view.WorldToClip),
      _shadowFrustum(_view.WorldToShadow),
      _detailPerMetre(DetailPerMetre(camera, quality)) {}

ViewContent ViewGatherer::Gather(const DrawQueue& lists) {
  for (const MeshRenderer* renderer : Running<MeshRenderer>::All()) {
    if (renderer->SharedMesh() && IsInMask(renderer->Object().Layer(), _camera.Layers)) {
      AddRenderer(*renderer);
    }
  }
  for (const ParticleSystem* system : Running<ParticleSystem>::All()) {
    if (IsInMask(system->Object().Layer(), _camera.Layers)) {
      AddParticles(*system);
    }
  }
  AddPanels(lists);
  // Solid meshes go nearest first, so that the depth test can reject what they hide; blended ones
  // go farthest first, so that they mix over what lies behind. Equal distances keep the order of
  // gathering.
  std::ranges::stable_sort(_view.Solid, {}, &MeshDraw::Distance);
  std::ranges::stable_sort(_view.Blended, std::greater(), &MeshDraw::Distance);
  return std::move(_view);
}

bool ViewGatherer::IsForeground(const MeshRenderer& renderer, float distance) const {
  // The cheap distance test comes first and spares distant renderers the search through their
  // parents.
  const auto* group =
      distance < kForegroundFarClip ? renderer.Object().GetInParents<ForegroundGroup>() : nullptr;
  return group && group->IsRunning() &&
         Distance(group->Object().Position(), _view.Eye) < kForegroundReach;
}

void ViewGatherer::AddRenderer(const MeshRenderer& renderer) {
  const Aabb& bounds = renderer.Bounds();
  const float distance = bounds.DistanceTo(_view.Eye);
  const float detail = distance * _detailPerMetre;
  // The near end is included and the far end is not, so two renderers whose ranges meet at 50 swap
  // there without a gap or an overlap.
  if (!(detail >= renderer.MinDrawDistance && detail < renderer.DrawDistance)) {
    return;
  }
  const bool foreground = IsForeground(renderer, distance);
  // Foreground skips the frustum test, since that frustum has the ordinary near clip. A mesh out
  // of sight may still cast a shadow into view, so it is dropped only when it does neither.
  const bool seen = foreground || _frustum.Touches(bounds);
  const bool casts =
      _shadowFrustum && renderer.CastsShadow && !foreground && _shadowFrustum->Touches(bounds);
  if (!seen && !casts) {
    return;
  }
  if (seen && renderer.BlobShadowRadius > 0 && detail < kBlobShadowRange) {
    AddBlobShadow(renderer);
  }

  const std::shared_ptr<const Mesh>& mesh = LevelOfDetail(renderer.SharedMesh(), detail);
  MeshDraw draw{.Shape = &mesh,
                .ToWorld = renderer.Object().Matrix(),
                .Tint = renderer.Tint,
                .FirstBone = mesh->Rig ? AddBones(renderer, *mesh->Rig) : 0,
                .Distance = distance};
  for (const MeshPart& part : mesh->Parts) {
    draw.Part = &part;
    draw.Surface = &MaterialOf(renderer, *mesh, part);
    if (foreground) {
      (draw.IsBlended() ? _view.ForegroundBlended : _view.Foreground).push_back(draw);
    } else if (seen) {
      (draw.IsBlended() ? _view.Blended : _view.Solid).push_back(draw);
    }
    if (casts && !draw.IsBlended()) {
      _view.Casters.push_back(draw);
    }
  }
}

size_t ViewGatherer::AddBones(const MeshRenderer& renderer, const Skin& skin) {
  // An index, not a pointer, because the list may move as it grows. A joint without a bone follows
  // the renderer's own object.
  const size_t first = _frame.Bones.size();
  const std::vector<Handle<SceneObject>>& bones = renderer.BonesOf(skin);
  for (size_t joint = 0; joint < bones.size(); ++joint) {
    const SceneObject& bone = bones[joint] ? *bones[joint] : renderer.Object();
    _frame.Bones.emplace_back(glm::transpose(bone.Matrix() * skin.InverseBinds[joint]));
  }
  return first;
}

void ViewGatherer::AddBlobShadow(const MeshRenderer& renderer) {
  const float radius = renderer.BlobShadowRadius;
  if (const auto shadow = FindBlobShadow(renderer.Object().Position(), radius)) {
    AddSpot(_view.BlobShadows, shadow->Center, FromToRotation(kForward, shadow->Normal), radius,
            kBlobShadowSharpness, {0, 0, 0, shadow->Darkness});
  }
}

void ViewGatherer::AddParticles(const ParticleSystem& system) {
  const ParticleSettings& settings = system.Settings;
  // The floor of 0.05 limits sharpness to 20 and avoids dividing by zero.
  const float sharpness = 1 / std::max(settings.Softness, 0.05f);
  for (const auto& [position, size, tint] : system.Spots()) {
    // Colour is multiplied by alpha beforehand: red 1 at alpha 0.5 becomes 0.5. An additive
    // particle then passes alpha 0, so it adds light without dimming what is behind it.
    AddSpot(_view.Particles, position, _camera.Object().Rotation(), size / 2, sharpness,
            {Vec3(tint) * tint.a, settings.Additive ? 0 : tint.a});
  }
}

void ViewGatherer::AddPanels(const DrawQueue& lists) {
  std::ranges::copy_if(lists, std::back_inserter(_view.Panels), [&](const DrawList* list) {
    return list->World && IsInMask(list->Layer, _camera.Layers);
  });
  // Farthest first, measured from the translation in the matrix's last column.
  std::ranges::stable_sort(_view.Panels, std::greater(), [&](const DrawList* list) {
    return Distance(Vec3((*list->World)[3]), _view.Eye);
  });
}

}  // namespace kestrel
