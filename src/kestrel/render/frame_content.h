#pragma once

// What one frame shows, gathered from the scene and handed to the painter. Private to the renderer.

#include <optional>

#include "kestrel/render/draw_list.h"
#include "kestrel/render/environment.h"
#include "kestrel/render/mesh.h"

namespace kestrel {

// One part of a mesh. Its renderer outlives the frame, so nothing is owned here.
struct MeshDraw {
  bool IsBlended() const { return Surface->Blend != EBlend::Opaque || Tint.a < 1; }

  const std::shared_ptr<const Mesh>* Shape = nullptr;
  const MeshPart* Part = nullptr;
  const Material* Surface = nullptr;
  glm::mat4 ToWorld{1};
  glm::vec4 Tint{1};
  size_t FirstBone = 0;  // Into the frame's bones, for a skinned mesh.
  float Distance = 0;    // From the eye.
};

// A corner of a round spot, such as a particle.
struct SpotVertex {
  glm::vec3 Position;
  glm::vec3 Shape;  // x, y: place on the unit disc; z: how sharply its edge falls off.
  Rgba8 Tint;       // Premultiplied, so that zero alpha adds light.
};

struct ViewContent {
  glm::vec3 Eye{0};
  glm::mat4 WorldToClip{1};
  glm::mat4 ForegroundToClip{1};
  glm::mat4 SkyToClip{1};  // From directions of length 1.
  float FarClip = 0;
  bool Perspective = true;
  bool Sky = false;
  std::optional<glm::vec4> Background;
  std::optional<glm::mat4> WorldToShadow;

  std::vector<MeshDraw> Foreground;
  std::vector<MeshDraw> ForegroundBlended;
  std::vector<MeshDraw> Solid;          // Near to far.
  std::vector<MeshDraw> Blended;        // Far to near.
  std::vector<MeshDraw> Casters;        // Of shadows.
  std::vector<SpotVertex> BlobShadows;  // Four corners each.
  std::vector<SpotVertex> Particles;
  DrawQueue Panels;  // Far to near.
};

struct FrameContent {
  float Aspect() const { return ScreenSize.x / ScreenSize.y; }

  glm::vec2 ScreenSize{1};
  Atmosphere Air;
  float Time = 0;  // Seconds; moves the clouds.
  int Samples = 1;
  float Resolution = 1;              // Of the views, as a share of the screen's.
  glm::vec4 Background{0, 0, 0, 1};  // Shows when no view covers it.
  std::vector<ViewContent> Views;
  std::vector<glm::mat3x4> Bones;  // The top three rows of each mesh-to-world matrix.
  DrawQueue Overlays;
};

inline constexpr int kShadowMapSize = 2048;
inline constexpr float kShadowRange = 45;  // Metres from the shadow map's centre to its edge.

}  // namespace kestrel
