/*
 * Creates framebuffers to draw into and moves their pixels on, by blitting to another framebuffer
 * or reading into a Picture. Constructing a target or a shadow map, and the calls CopyTo, Read and
 * Begin, all change the bound framebuffer, so callers must bind the one they want afterwards.
 */
#include "kestrel/render/gl/render_targets.h"

#include <stdexcept>

#include "kestrel/render/gl/shaders.h"

namespace kestrel::gl {
namespace {

// The framebuffer must be bound already. One sample is asked for as 0, which gives ordinary
// storage.
void Attach(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x,
                                   size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RequireComplete() {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics driver refused a render target");
  }
}

// Undoes premultiplication: red 64 at alpha 128 becomes 64 * 255 / 128 = 127. Zero alpha is left
// alone, as it would divide by zero, and the cap holds back colours greater than their alpha.
Rgba8 ToStraightAlpha(Rgba8 pixel) {
  if (pixel.a == 0 || pixel.a == 255) {
    return pixel;
  }
  return {glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a};
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : _size(size), _samples(samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
  RequireComplete();
}

void RenderTarget::CopyTo(GLuint framebuffer, glm::ivec2 size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Equal sizes copy pixel for pixel; filtering is only for stretching.
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    size == _size ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

Picture RenderTarget::Read() const {
  Picture picture(_size.x, _size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
  // GL returns the bottom row first, so rows are swapped about the middle. With 5 rows, 0 swaps
  // with 4 and 1 with 3, and row 2 stays.
  for (int y = 0; y < _size.y / 2; ++y) {
    Rgba8* row = &picture.At(0, y);
    std::swap_ranges(row, row + _size.x, &picture.At(0, _size.y - 1 - y));
  }
  std::ranges::transform(picture.Pixels, picture.Pixels.begin(), ToStraightAlpha);
  return picture;
}

ShadowMap::ShadowMap(int size) : _size(size) {
  glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
  glBindTexture(GL_TEXTURE_2D, _depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup now returns how far the nearby depths pass the comparison, not a depth, as
  // sampler2DShadow requires.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // Back to unit 0, since GpuCache binds textures to whichever unit is active.
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
  RequireComplete();
}

void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size, _size);
  // The clear below needs depth writes, which an earlier blended draw may have turned off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace kestrel::gl
