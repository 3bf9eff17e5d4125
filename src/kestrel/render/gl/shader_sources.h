/*
 * GLSL bodies for meshes, sky, soft spots and flat drawings, without a version line or defines.
 * Preamble in shaders.cpp puts those and kCommon in front, and the #if switches then cut each body
 * down to one variant. The View block and Visibility in kCommon are thus open to all of them.
 */
#pragma once

// Colours stay in display space throughout, and every shader writes premultiplied alpha.

namespace kestrel::gl::sources {

// The std140 block must match ViewUniforms in order and size. Visibility is 1 for no fog and 0 for
// full fog, taking the lower of two straight lines over distance: a slope of -0.01 and an offset
// of 2 stay clear up to 100 and reach 0 at 200.
inline constexpr const char* kCommon = R"(
precision highp float;

layout(std140) uniform View {
  mat4 uWorldToShadow;
  vec4 uEye, uToSun, uSunLight, uAmbientMiddle, uAmbientRise, uZenith, uHorizon;
  vec4 uFogLines, uFogPowers;
};

float Visibility(float distance) {
  vec2 lines = distance * uFogLines.xz + uFogLines.yw;
  float visibility = clamp(min(lines.x, lines.y), 0.0, 1.0);
#if EXPONENTIAL_FOG
  visibility *= exp2(distance * (uFogPowers.x + distance * uFogPowers.y));
#endif
  return visibility;
}
)";

// The columns of uToWorld hold matrix rows, hence the vector on the left; a w of 0 keeps
// translation out of normals. Bones are blended before the vertex is placed, and with one
// influence its weight is not read. Vertex colours arrive straight and are premultiplied here,
// while uTint already is.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uToClip;
uniform mat3x4 uToWorld[INFLUENCES > 0 ? MAX_JOINTS : 1];
uniform vec4 uTint;
out vec3 vFromEye;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
#if INFLUENCES == 0
  mat3x4 rows = uToWorld[0];
#elif INFLUENCES == 1
  mat3x4 rows = uToWorld[int(aJoints.x)];
#else
  mat3x4 rows = uToWorld[int(aJoints.x)] * aWeights.x + uToWorld[int(aJoints.y)] * aWeights.y;
#if INFLUENCES > 2
  rows += uToWorld[int(aJoints.z)] * aWeights.z + uToWorld[int(aJoints.w)] * aWeights.w;
#endif
#endif
  vec3 world = aPosition * rows;
  gl_Position = uToClip * vec4(world, 1.0);
  vFromEye = world - uEye.xyz;
  vNormal = vec4(aNormal, 0.0) * rows;
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a) * uTint;
}
)";

// Shadows fade out towards the map's edge, from about 0.84 of its radius to 1, so the border does
// not show. A facing of 0.5 in full sun gives 0.5, and -0.5 gives -0.07. Without SMOOTH the normal
// comes from screen derivatives, one per flat face. Emission and fog are scaled by alpha to stay
// premultiplied, so additive surfaces, whose alpha is 0, get no emission and fade to black in fog.
inline constexpr const char* kMeshFragment = R"(
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uEmission;
in vec3 vFromEye;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

float Sunshine(vec3 normal) {
#if SHADOWED
  // Sampling a little off the surface keeps it from shading itself.
  vec3 place = (uWorldToShadow * vec4(vFromEye + uEye.xyz + normal * 0.08, 1.0)).xyz;
  float outside = smoothstep(0.7, 1.0, dot(place.xy, place.xy));
  return max(texture(uShadowMap, place * 0.5 + vec3(0.5, 0.5, 0.4999)), outside);
#else
  return 1.0;
#endif
}

vec3 Light() {
#if SMOOTH
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
#else
  vec3 normal = normalize(cross(dFdy(vFromEye), dFdx(vFromEye)));
#endif
  float facing = dot(normal, uToSun.xyz);
  // Faces turned from the sun go on darkening slightly, so that shapes still read in the shade.
  float sun = max(facing * Sunshine(normal), 0.0) + min(facing, 0.0) * 0.14;
  return uAmbientMiddle.rgb + uAmbientRise.rgb * normal.y + uSunLight.rgb * sun;
}

void main() {
#if !DEPTH_ONLY
  vec4 color = vColor;
#if TEXTURED
  color *= texture(uTexture, vUv);
#endif
#if LIT
  color.rgb *= Light();
#endif
  color.rgb += uEmission * color.a;
#if FOGGED
  color.rgb = mix(uHorizon.rgb * color.a, color.rgb, Visibility(length(vFromEye)));
#endif
  oColor = color;
#endif
}
)";

// One triangle over the screen, at the far clip. `uToClip` holds the inverse here.
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uToClip;
out vec3 vRay;

void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 1.0, 1.0);
  vRay = (uToClip * vec4(corner, 0.0, 1.0)).xyz;
}
)";

// The horizon colour falls off with the fourth power: at ray.y 0.5 its share is 0.0625, and below
// the horizon it is 1. Both glow terms add up to 1 at the sun's centre, and the disc ends about
// 2.4 degrees from it.
inline constexpr const char* kSkyFragment = R"(
in vec3 vRay;
out vec4 oColor;

void main() {
  vec3 ray = normalize(vRay);
  float low = 1.0 - max(ray.y, 0.0);
  low *= low;
  vec3 color = mix(uZenith.rgb, uHorizon.rgb, low * low);

  float away = 1.0 - dot(ray, uToSun.xyz);
  float glow = 0.4 / (1.0 + away * 14.0) + 0.6 / (1.0 + away * 400.0);
  float disc = clamp((0.0009 - away) * 9000.0, 0.0, 1.0);
  // The glow ends at the horizon, where the sky must match the fog.
  color = mix(color, uSunLight.rgb * uSunLight.a, glow * clamp(ray.y * 6.0, 0.0, 1.0));
  oColor = vec4(color + disc * 0.35, 1.0);
}
)";

// Fog scales all four channels, so a distant spot vanishes instead of taking the fog's colour. The
// colour is not multiplied by alpha here and must arrive premultiplied.
inline constexpr const char* kSpotsVertex = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 2) in vec3 aShape;
layout(location = 3) in vec4 aColor;
uniform mat4 uToClip;
out vec3 vShape;
out vec4 vColor;

void main() {
  gl_Position = uToClip * aPosition;
  vShape = aShape;
  vColor = aColor * Visibility(distance(aPosition.xyz, uEye.xyz));
}
)";

// Full in the middle and zero at radius 1, with vShape.z setting the hardness. At radius 0.5, a z
// of 1 gives 0.75 squared, about 0.56, while a z of 4 is still full.
inline constexpr const char* kSpotsFragment = R"(
in vec3 vShape;
in vec4 vColor;
out vec4 oColor;

void main() {
  float inside = clamp((1.0 - dot(vShape.xy, vShape.xy)) * vShape.z, 0.0, 1.0);
  oColor = vColor * inside * inside;
}
)";

// Unlike the spots, these take straight vertex colours and no fog.
inline constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;

void main() {
  gl_Position = uToClip * aPosition;
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
}
)";

// Textures are uploaded premultiplied, so the product stays premultiplied too; a coverage texture
// simply scales the colour.
inline constexpr const char* kFlatFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
  oColor = vColor;
#if TEXTURED
  // Leans to the sharper mipmap level, since only one is read.
  oColor *= texture(uTexture, vUv, -0.4);
#endif
}
)";

}  // namespace kestrel::gl::sources
