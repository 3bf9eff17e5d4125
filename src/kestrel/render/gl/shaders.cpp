/*
 * Builds shader programs on demand, one per ShaderKey, and keeps them. Shaders::Use looks the key
 * up; a new key makes a Program, whose constructor calls Link to compile both stages and then
 * fetches uniform locations. The key's switches reach the GLSL as defines, so a new one must be
 * added to Preamble as well.
 */
#include "kestrel/render/gl/shaders.h"

#include <fmt/format.h>

#include <stdexcept>

#include "kestrel/render/gl/shader_sources.h"
#include "kestrel/render/mesh.h"

namespace kestrel::gl {
namespace {

struct Stages {
  const char* Vertex;
  const char* Fragment;
};

// In the order of `EShader`.
constexpr Stages kStages[] = {{sources::kMeshVertex, sources::kMeshFragment},
                              {sources::kSkyVertex, sources::kSkyFragment},
                              {sources::kSpotsVertex, sources::kSpotsFragment},
                              {sources::kFlatVertex, sources::kFlatFragment}};

// Booleans are written as 0 or 1, which the #if tests need. The version must be the first line,
// and kCommon must follow the defines because it tests EXPONENTIAL_FOG.
std::string Preamble(const ShaderKey& key) {
  const std::pair<const char*, int> defines[] = {{"MAX_JOINTS", Skin::kMaxJoints},
                                                 {"INFLUENCES", key.Influences},
                                                 {"TEXTURED", key.Textured},
                                                 {"SMOOTH", key.Smooth},
                                                 {"LIT", key.Lit},
                                                 {"SHADOWED", key.Shadowed},
                                                 {"FOGGED", key.Fogged},
                                                 {"EXPONENTIAL_FOG", key.ExponentialFog},
                                                 {"DEPTH_ONLY", key.DepthOnly}};
  std::string text = "#version 300 es\n";
  for (const auto& [name, value] : defines) {
    text += fmt::format("#define {} {}\n", name, value);
  }
  return text + sources::kCommon;
}

// Returns the compiler's log.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  // The log is cut at 1023 characters. A failed compile is not reported here; it makes the link
  // fail, and Link then throws with the logs of both stages.
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
  return log;
}

GLuint Link(const ShaderKey& key) {
  // The enumerator's value is the index, so kStages must keep the same order.
  const Stages& stages = kStages[static_cast<int>(key.Shader)];
  const GLuint program = glCreateProgram();
  std::string log = AttachStage(program, GL_VERTEX_SHADER, Preamble(key) + stages.Vertex);
  log += AttachStage(program, GL_FRAGMENT_SHADER, Preamble(key) + stages.Fragment);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    // No Program owns the name yet, so it has to be released before throwing.
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("Cannot build a shader: {}", log));
  }
  return program;
}

}  // namespace

Program::Program(const ShaderKey& key)
    : Name(Link(key)),
      ToClip(glGetUniformLocation(Name, "uToClip")),
      ToWorld(glGetUniformLocation(Name, "uToWorld")),
      Tint(glGetUniformLocation(Name, "uTint")),
      Emission(glGetUniformLocation(Name, "uEmission")) {
  // glUniform1i acts on the current program. The shadow sampler is pointed at its own unit, while
  // uTexture keeps its default of 0.
  glUseProgram(Name);
  glUniform1i(glGetUniformLocation(Name, "uShadowMap"), kShadowTextureUnit);
  if (const GLuint block = glGetUniformBlockIndex(Name, "View"); block != GL_INVALID_INDEX) {
    glUniformBlockBinding(Name, block, kViewBlockBinding);
  }
}

const Program& Shaders::Use(const ShaderKey& key) {
  // The second key is passed to Program's constructor, which runs only if the key is new. The
  // first use of a variant therefore pays for compiling and may throw.
  const Program& program = _programs.try_emplace(key, key).first->second;
  glUseProgram(program.Name);
  return program;
}

}  // namespace kestrel::gl
