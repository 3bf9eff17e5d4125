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
  // Resolves the samples, if there are several, and leaves `framebuffer` bound.
  void CopyTo(GLuint framebuffer) const;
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
