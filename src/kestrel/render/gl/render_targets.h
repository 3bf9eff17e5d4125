#pragma once

#include "kestrel/render/gl/gl_object.h"
#include "kestrel/render/picture.h"

namespace kestrel::gl {

// Colour and depth to draw into instead of the window.
class RenderTarget {
 public:
  RenderTarget(glm::ivec2 size, int samples);

  GLuint Name() const { return _framebuffer; }
  bool Matches(glm::ivec2 size, int samples) const { return size == _size && samples == _samples; }
  // Either resolves several samples or stretches to `size`. Leaves `framebuffer` to be drawn into.
  void CopyTo(GLuint framebuffer, glm::ivec2 size) const;
  // Only with one sample.
  Picture Read() const;

 private:
  glm::ivec2 _size;
  int _samples;
  Framebuffer _framebuffer;
  Renderbuffer _color;
  Renderbuffer _depth;
};

// Depth as the sun sees it. It stays bound to the shaders' shadow unit.
class ShadowMap {
 public:
  explicit ShadowMap(int size);

  // Clears it and directs drawing into it.
  void Begin() const;

 private:
  int _size;
  Framebuffer _framebuffer;
  TextureObject _depth;
};

}  // namespace kestrel::gl
