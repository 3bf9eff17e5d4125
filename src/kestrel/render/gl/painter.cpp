/*
 * Draws one frame, view by view, into a framebuffer. Paint decides whether the views go straight
 * to the caller's framebuffer or first into a target of its own, which is then resolved or
 * stretched. For each view, PaintViews uploads the uniforms, fills the shadow map if one is
 * wanted, clears, and lets PaintView draw the layers in order. Meshes end up in PaintMesh, which
 * picks a shader variant from mesh, material and pass. Depth range, depth mask and blending
 * persist between these steps, so their order matters.
 */
#include "kestrel/render/gl/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "kestrel/render/clouds.h"
#include "kestrel/render/gl/view_uniforms.h"

namespace kestrel::gl {
namespace {

// The nearest share of the depth range is kept for the foreground, so nothing can hide it.
constexpr float kForegroundDepth = 0.05f;
constexpr float kCloudDrift = 0.002f;  // Radians a second.
// The software renderer fills pixels on its other threads only after a flush. Flushing on the way
// lets them work while this one transforms vertices, which takes a third off a busy frame.
constexpr int kTrianglesPerFlush = 12000;

bool HasExponentialFog(const Atmosphere& air) {
  return air.Fog && air.FogMode != EFogMode::Linear;
}

// The colour is premultiplied like everything drawn: (1, 0, 0, 0.5) clears to (0.5, 0, 0, 0.5).
// Without one only depth is cleared, and a view then draws over the one before it.
void Clear(const std::optional<glm::vec4>& color) {
  if (color) {
    glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  }
  // glClear obeys the depth mask, which blended draws turn off; the old depth would survive
  // without this.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

// Keeps a target while size and samples match and replaces it otherwise, so the result is valid
// only until the same slot is fitted again.
const RenderTarget& Fit(std::optional<RenderTarget>& target, glm::ivec2 size, int samples) {
  return target && target->Matches(size, samples) ? *target : target.emplace(size, samples);
}

// A tint with alpha makes even a solid material see-through.
glm::vec4 PremultipliedTint(const MeshDraw& draw) {
  glm::vec4 tint = draw.Surface->BaseColor * draw.Tint;
  if (draw.Surface->Blend == EBlend::Opaque) {
    tint.a = draw.Tint.a;
  }
  // Zero alpha makes blending additive, as the blend function then keeps all of what lies beneath.
  // An additive tint of (1, 1, 1, 0.5) becomes (0.5, 0.5, 0.5, 0).
  return {glm::vec3(tint) * tint.a, draw.Surface->Blend == EBlend::Additive ? 0 : tint.a};
}

void SetRasterState(const MeshDraw& draw) {
  const bool blended = draw.IsBlended();
  SetEnabled(GL_BLEND, blended);
  // Blended surfaces are tested against depth but do not write it, or they would hide others drawn
  // later behind them.
  glDepthMask(!blended);
  SetEnabled(GL_CULL_FACE, !draw.Surface->DoubleSided);
  // A mirroring transform, such as a scale of (-1, 1, 1), has a negative determinant and reverses
  // the winding. The front face is switched to match, or culling would remove the wrong side.
  glFrontFace(glm::determinant(glm::mat3(draw.ToWorld)) < 0 ? GL_CCW : GL_CW);
}

void SetPlacement(const Program& program, const MeshDraw& draw, const FrameContent& frame) {
  // A rigged mesh is placed by its bones alone: one matrix per joint, read from FirstBone onwards,
  // so the frame must hold that many from there.
  if (const Skin* skin = (*draw.Shape)->Rig.get()) {
    glUniformMatrix3x4fv(program.ToWorld, static_cast<GLsizei>(skin->JointNames.size()), GL_FALSE,
                         &frame.Bones[draw.FirstBone][0][0]);
  } else {
    // The first three columns of the transpose are the first three rows of ToWorld. The fourth,
    // (0, 0, 0, 1) in an affine transform, is not sent.
    const glm::mat3x4 rows(glm::transpose(draw.ToWorld));
    glUniformMatrix3x4fv(program.ToWorld, 1, GL_FALSE, &rows[0][0]);
  }
}

}  // namespace

Painter::Painter() : _clouds(MakeClouds()) {
  glEnable(GL_DEPTH_TEST);
  // Equal depth must pass: the sky is drawn at 1, the value the buffer is cleared to.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Rows of coverage textures are a byte a pixel, of any length.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // This also binds the buffer to the plain GL_UNIFORM_BUFFER target, which glBufferData below and
  // in PaintViews writes through.
  glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlockBinding, _viewUniforms);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(ViewUniforms), nullptr, GL_STREAM_DRAW);
}

RenderStats Painter::PaintToWindow(const FrameContent& frame, glm::ivec2 size) {
  Paint(frame, size, 0);
  return _stats;
}

RenderStats Painter::PaintToPicture(const FrameContent& frame, glm::ivec2 size, Picture& picture) {
  // One sample, since Read needs that; Paint does any multisampling in its own target and resolves
  // it into this one.
  const RenderTarget target(size, 1);
  Paint(frame, size, target.Name());
  picture = target.Read();
  return _stats;
}

void Painter::Paint(const FrameContent& frame, glm::ivec2 size, GLuint framebuffer) {
  _stats = {};
  _flushedTriangles = 0;
  _cache.DropUnused();
  // Rounded up, so a small share still leaves a pixel: 1001 pixels at 0.75 give 751.
  const glm::ivec2 viewSize = glm::ceil(glm::vec2(size) * frame.Resolution);
  if (frame.Samples > 1) {
    PaintViews(frame, viewSize, Fit(_multisampled, viewSize, frame.Samples).Name());
    // Samples resolve only into the same format, which the window's may not be.
    _multisampled->CopyTo(Fit(_resolved, viewSize, 1).Name(), viewSize);
    // A blit that resolves samples cannot scale as well, so stretching to the full size is a
    // second step.
    _resolved->CopyTo(framebuffer, size);
  } else if (viewSize != size) {
    _multisampled.reset();
    PaintViews(frame, viewSize, Fit(_resolved, viewSize, 1).Name());
    _resolved->CopyTo(framebuffer, size);
  } else {
    _multisampled.reset();
    _resolved.reset();
    PaintViews(frame, size, framebuffer);
  }
  glFlush();
  // Overlays are laid out in ScreenSize units and drawn after any stretching, so a lower
  // Resolution does not blur them.
  const glm::mat4 screenToClip = glm::ortho(0.f, frame.ScreenSize.x, 0.f, frame.ScreenSize.y);
  for (const DrawList* overlay : frame.Overlays) {
    _flat.Paint(*overlay, screenToClip, false);
  }
}

void Painter::PaintViews(const FrameContent& frame, glm::ivec2 size, GLuint framebuffer) {
  const auto begin = [&](const std::optional<glm::vec4>& background) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    Clear(background);
  };
  // The frame's background is needed only when the first view does not clear the colour itself.
  if (frame.Views.empty() || !frame.Views.front().Background) {
    begin(frame.Background);
  }
  for (const ViewContent& view : frame.Views) {
    const ViewUniforms uniforms = MakeViewUniforms(frame.Air, view);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    if (view.WorldToShadow) {
      PaintShadowMap(frame, view);
    }
    // Comes after the shadow map, which leaves its own framebuffer and viewport bound.
    begin(view.Background);
    PaintView(frame, view);
  }
}

void Painter::PaintShadowMap(const FrameContent& frame, const ViewContent& view) {
  if (!_shadowMap) {
    _shadowMap.emplace(kShadowMapSize);
  }
  _shadowMap->Begin();
  // An earlier PaintView leaves the narrow foreground range set, while the shader compares against
  // depths over the full range.
  glDepthRangef(0, 1);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, more on steep slopes, so that surfaces do not shade
  // themselves.
  glPolygonOffset(1.5f, 2);
  PaintMeshes(view.Casters, {.Frame = frame, .ToClip = *view.WorldToShadow, .DepthOnly = true});
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::PaintView(const FrameContent& frame, const ViewContent& view) {
  const MeshPass world{frame, view.WorldToClip, view.WorldToShadow.has_value()};
  const MeshPass foreground{frame, view.ForegroundToClip, world.Shadowed};
  // Going first, the foreground fills the nearest depths, and world pixels behind it then fail the
  // depth test.
  glDepthRangef(0, kForegroundDepth);
  PaintMeshes(view.Foreground, foreground);
  // World depth is squeezed into the rest: 0.5 lands at 0.05 + 0.95 * 0.5 = 0.525.
  glDepthRangef(kForegroundDepth, 1);
  PaintMeshes(view.Solid, world);
  // After the solids, so the sky fills only pixels they left open, and before the blended layers,
  // which must mix with it.
  if (view.Sky) {
    PaintSky(frame, view);
  }
  _flat.Paint(view.BlobShadows, view.WorldToClip, HasExponentialFog(frame.Air));
  PaintMeshes(view.Blended, world);
  for (const DrawList* panel : view.Panels) {
    _flat.Paint(*panel, view.WorldToClip * *panel->World, panel->DepthTest);
  }
  _flat.Paint(view.Particles, view.WorldToClip, HasExponentialFog(frame.Air));
  glDepthRangef(0, kForegroundDepth);
  PaintMeshes(view.ForegroundBlended, foreground);
}

void Painter::PaintSky(const FrameContent& frame, const ViewContent& view) {
  const glm::mat4 clipToRay = glm::inverse(view.SkyToClip);
  glUniformMatrix4fv(_shaders.Use({EShader::Sky}).ToClip, 1, GL_FALSE, &clipToRay[0][0]);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  // Sky and clouds are both put at the farthest depth, whatever their geometry, so anything solid
  // hides them.
  glDepthRangef(1, 1);
  glBindVertexArray(_noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);

  const MeshPart& part = _clouds->Parts.front();
  // At 0.002 radians a second a full turn takes about 52 minutes.
  const glm::mat4 drift = glm::rotate(glm::mat4(1), frame.Time * kCloudDrift, {0, 1, 0});
  const glm::vec4 tint = glm::mix(frame.Air.SunColor, frame.Air.FogColor, 0.45f);
  PaintMesh({&_clouds, &part, part.Surface.get(), drift, {glm::vec3(tint) * 1.12f, 1}},
            {frame, view.SkyToClip});
  glDepthRangef(kForegroundDepth, 1);
}

void Painter::PaintMeshes(std::span<const MeshDraw> draws, const MeshPass& pass) {
  for (const MeshDraw& draw : draws) {
    PaintMesh(draw, pass);
    // Counts across calls: after two meshes of 7000 triangles the total of 14000 passes the limit,
    // and counting restarts from there.
    if (_stats.Triangles - _flushedTriangles >= kTrianglesPerFlush) {
      _flushedTriangles = _stats.Triangles;
      glFlush();
    }
  }
}

void Painter::PaintMesh(const MeshDraw& draw, const MeshPass& pass) {
  const Mesh& mesh = **draw.Shape;
  const Material& material = *draw.Surface;
  ShaderKey key{.Influences = _cache.Bind(*draw.Shape).Influences, .DepthOnly = pass.DepthOnly};
  // A depth pass leaves the surface switches off, so casters share variants that differ only in
  // Influences. Below, switches that depend on Lit or Fogged stay off without them, which avoids
  // building needless variants.
  if (!pass.DepthOnly) {
    key.Textured = material.BaseTexture != nullptr;
    key.Lit = !material.Unlit;
    key.Smooth = key.Lit && !mesh.Normals.empty();
    key.Shadowed = key.Lit && pass.Shadowed;
    key.Fogged = material.Fogged;
    key.ExponentialFog = key.Fogged && HasExponentialFog(pass.Frame.Air);
  }
  if (key.Textured) {
    _cache.Bind(material.BaseTexture);
  }
  if (mesh.Colors.empty()) {
    // With no colour array the attribute reads this constant; white leaves the tint unchanged.
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
  }
  // Use also makes the program current, so it must precede the uniform calls. A uniform that the
  // variant lacks has location -1, which GL ignores.
  const Program& program = _shaders.Use(key);
  const glm::vec4 tint = PremultipliedTint(draw);
  glUniformMatrix4fv(program.ToClip, 1, GL_FALSE, &pass.ToClip[0][0]);
  glUniform4fv(program.Tint, 1, &tint[0]);
  glUniform3fv(program.Emission, 1, &material.Emission[0]);
  SetPlacement(program, draw, pass.Frame);
  SetRasterState(draw);
  DrawTriangles(draw.Part->FirstIndex, draw.Part->IndexCount, _stats);
}

}  // namespace kestrel::gl
