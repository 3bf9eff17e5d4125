#pragma once

#include <glm/glm.hpp>
#include <map>

#include "kestrel/render/gl/gl_object.h"

namespace kestrel::gl {

enum class EShader { Mesh, Sky, Spots, Flat };

// Which shader, with which features compiled in: on the software renderer a feature costs time
// even where a uniform turns it off.
struct ShaderKey {
  auto operator<=>(const ShaderKey&) const = default;

  EShader Shader = EShader::Mesh;
  int Influences = 0;
  bool Textured = false;
  bool Smooth = false;
  bool Lit = false;
  bool Shadowed = false;
  bool Fogged = false;
  bool ExponentialFog = false;
  bool DepthOnly = false;
};

// The shaders' `View` block, member for member.
struct ViewUniforms {
  glm::mat4 WorldToShadow;
  glm::vec4 Eye;
  glm::vec4 ToSun;
  glm::vec4 SunLight;
  glm::vec4 AmbientMiddle;  // On an upright surface.
  glm::vec4 AmbientRise;    // What facing straight up adds to that.
  glm::vec4 Zenith;
  glm::vec4 Horizon;    // Also the fog's colour.
  glm::vec4 FogLines;   // Two lines of visibility over distance: the fog's and the far clip's.
  glm::vec4 FogPowers;  // Factors of distance and of its square in the exponent.
};

inline constexpr GLuint kViewBlockBinding = 0;
inline constexpr GLint kShadowTextureUnit = 1;

// A linked program and its uniforms' locations.
class Program {
 public:
  // Throws the compiler's log.
  explicit Program(const ShaderKey& key);
  ~Program() { glDeleteProgram(Name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const GLuint Name;
  const GLint ToClip;
  const GLint ToWorld;  // Rows: of one matrix, or of one for each bone.
  const GLint Tint;
  const GLint Emission;
};

// Compiles each program when it is first used.
class Shaders {
 public:
  const Program& Use(const ShaderKey& key);

 private:
  std::map<ShaderKey, Program> _programs;
};

}  // namespace kestrel::gl
