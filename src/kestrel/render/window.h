#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace kestrel {

struct WindowOptions {
  std::string Title;
  glm::ivec2 Size{1280, 720};
  bool Offscreen = false;  // Needs no display and has no events.
};

// A window with an OpenGL ES 3.0 context of its own. Those of one process are all on screen or
// all off it.
class Window {
 public:
  // Throws one clear line when there is no display or no OpenGL.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Pixels.
  glm::ivec2 Size() const;
  SDL_Window* Native() const { return _window; }

  void PollEvents(const std::function<void(const SDL_Event&)>& receive);
  // Several windows may take turns on one thread.
  void MakeCurrent();
  // Shows what was drawn; off screen, waits until it is drawn.
  void Present();

 private:
  void Close();

  bool _offscreen;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace kestrel
