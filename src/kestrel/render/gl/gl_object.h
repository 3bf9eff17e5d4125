#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

#include "kestrel/render/render_stats.h"

namespace kestrel::gl {

// Owns one OpenGL name. Its context must be current when it is made and when it is destroyed.
template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &_name); }
  ~Object() { Delete(1, &_name); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

// The attribute locations of every shader.
enum EAttribute : GLuint { kPosition, kNormal, kUv, kColor, kJoints, kWeights };

// Feeds an attribute from the bound array buffer. Bytes arrive as 0 to 1, except for joints.
inline void PointAttribute(EAttribute attribute, int components, GLenum type, size_t stride,
                           size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, components, type, attribute != kJoints,
                        static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

// Draws from the bound vertex array's indices.
inline void DrawTriangles(size_t firstIndex, size_t indexCount, RenderStats& stats) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
  ++stats.DrawCalls;
  stats.Triangles += static_cast<int64_t>(indexCount / 3);
}

inline void SetEnabled(GLenum capability, bool enabled) {
  (enabled ? glEnable : glDisable)(capability);
}

}  // namespace kestrel::gl
