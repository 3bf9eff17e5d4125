#include "kestrel/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "kestrel/support/error.h"

namespace kestrel {
namespace {

constexpr glm::ivec2 kSmallestSize(640, 360);

// Left to find out, SDL would print its attempts and fall back to a driver that shows nothing.
bool HasDisplay() {
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

// As it does when a display is named but does not answer.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
}

// The graphics driver then stays loaded for good: each unloading would leak its memory.
void StartVideo(bool offscreen) {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!HasDisplay()) {
    throw Error("Cannot open a window: there is no display");
  } else {
    // Through GLX, a missing driver ends the process from inside Xlib; EGL reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw Error("Cannot open a window: {}", SDL_GetError());
  }
  if (!offscreen && FellBackToNoDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error("Cannot open a window: the display does not answer");
  }
  AskForGles3();
  // A failure shows when the context is made.
  SDL_GL_LoadLibrary(nullptr);
}

}  // namespace

Window::Window(const WindowOptions& options) : _offscreen(options.Offscreen) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    StartVideo(_offscreen);
  }
  _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.Size.x, options.Size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
  if (!_context) {
    const Error error("Cannot start OpenGL ES 3.0: {}", SDL_GetError());
    Close();
    throw error;
  }
  if (!_offscreen) {
    SDL_SetWindowMinimumSize(_window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
  }
}

Window::~Window() {
  Close();
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return glm::max(size, 1);
}

void Window::PollEvents(const std::function<void(const SDL_Event&)>& receive) {
  for (SDL_Event event; !_offscreen && SDL_PollEvent(&event);) {
    receive(event);
  }
}

void Window::MakeCurrent() {
  SDL_GL_MakeCurrent(_window, _context);
}

void Window::Present() {
  if (_offscreen) {
    glFinish();
  } else {
    SDL_GL_SwapWindow(_window);
  }
}

void Window::Close() {
  if (_context) {
    SDL_GL_DeleteContext(_context);
  }
  if (_window) {
    SDL_DestroyWindow(_window);
  }
}

}  // namespace kestrel
