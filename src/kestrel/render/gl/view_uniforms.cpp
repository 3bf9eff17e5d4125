#include "kestrel/render/gl/view_uniforms.h"

namespace kestrel::gl {
namespace {

constexpr float kSunStrength = 0.5f;
// How much of the sun's colour the ambient light takes, so that one colour sets a scene's mood.
constexpr float kSunShareOfAmbient = 0.5f;
// Exponential fog has left 2 to the power of this at its end distance.
constexpr float kFogEndExponent = -4;
// Things fade into the horizon over this last share of the way to the far clip, so none pops.
constexpr float kFarFade = 0.2f;

constexpr glm::vec2 kAlwaysVisible(0, 1);

// Slope and offset of a line that falls from 1 at `start` to 0 at `end`.
glm::vec2 FadeLine(float start, float end) {
  const float length = std::max(end - start, 0.01f);
  return {-1 / length, end / length};
}

void SetFog(ViewUniforms& uniforms, const Atmosphere& air, const ViewContent& view) {
  const bool fogged = air.Fog && view.Perspective;
  const bool linear = fogged && air.FogMode == EFogMode::Linear;
  uniforms.FogLines = {
      linear ? FadeLine(air.FogStart, air.FogEnd) : kAlwaysVisible,
      view.Sky ? FadeLine(view.FarClip * (1 - kFarFade), view.FarClip) : kAlwaysVisible};
  const float end = std::max(air.FogEnd, 1.f);
  if (fogged && air.FogMode == EFogMode::Exponential) {
    uniforms.FogPowers.x = kFogEndExponent / end;
  } else if (fogged && air.FogMode == EFogMode::ExponentialSquared) {
    uniforms.FogPowers.y = kFogEndExponent / (end * end);
  }
}

}  // namespace

ViewUniforms MakeViewUniforms(const Atmosphere& air, const ViewContent& view) {
  const glm::vec4 sun = air.SunColor;
  const glm::vec4 mood = glm::mix(glm::vec4(1), sun, kSunShareOfAmbient);
  const glm::vec4 above = air.AmbientAbove * mood;
  const glm::vec4 below = air.AmbientBelow * mood;
  ViewUniforms uniforms{
      .WorldToShadow = view.WorldToShadow.value_or(glm::mat4(1)),
      .Eye = {view.Eye, 1},
      .ToSun = {-glm::normalize(air.SunDirection), 0},
      .SunLight = {glm::vec3(sun) * kSunStrength, 1 / kSunStrength},
      .AmbientMiddle = (above + below) * 0.5f,
      .AmbientRise = (above - below) * 0.5f,
      .Zenith = air.SkyColor,
      .Horizon = air.FogColor,
  };
  SetFog(uniforms, air, view);
  return uniforms;
}

}  // namespace kestrel::gl
