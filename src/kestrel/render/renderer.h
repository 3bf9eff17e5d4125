#pragma once

#include <span>

#include "kestrel/render/draw_list.h"
#include "kestrel/render/render_stats.h"
#include "kestrel/scene/service.h"
#include "kestrel/support/event.h"
#include "kestrel/support/math.h"

namespace kestrel {

class Frustum;
class Window;
struct FrameContent;
namespace gl {
class Painter;
}

struct CaptureOptions {
  int SizeFactor = 1;        // Times the screen's size.
  bool Transparent = false;  // Leaves out the sky and the cameras' background colours.
  bool Interface = true;
};

// Draws the current engine's scene. With a window it opens that when it is first used, passes its
// events to the input and draws every frame. Off screen it starts OpenGL for the first capture.
class Renderer final : public Service<Renderer> {
 public:
  // Throws one clear line when a window is wanted and there is no display or no OpenGL.
  Renderer();
  ~Renderer() override;

  // Pixels; it follows the window, and is 1280 by 720 without one.
  Vec2 ScreenSize() const { return _screenSize; }
  // Only without a window.
  void SetScreenSize(glm::ivec2 size);

  // Off screen, draws as a window would: for measuring.
  void SetDrawsEveryFrame(bool draws) { _drawsEveryFrame = draws; }
  // Draws the scene as it is now. Throws when the engine has no display at all.
  Picture Capture(const CaptureOptions& options = {});
  // Of the last frame or capture.
  const RenderStats& Stats() const { return _stats; }

  // These are raised only for frames that are drawn.
  Event<DrawQueue&> OnCollectDrawLists;
  // Between these two the scene is read, so listeners may move things for show and move them back.
  // The first tells what the cameras can see.
  Event<std::span<const Frustum>> OnBeforeGather;
  Event<> OnAfterGather;

  void OnPhase(EFramePhase phase, float deltaTime) override;
  void OnSceneUnloaded() override { _isNewScene = true; }

 private:
  void OpenWindow();
  gl::Painter& ActivePainter();
  void PollWindow();
  void DrawFrame();
  FrameContent Gather(const CaptureOptions& options);

  glm::ivec2 _screenSize{1280, 720};
  bool _drawsEveryFrame = false;
  bool _isNewScene = false;
  RenderStats _stats;
  std::unique_ptr<Window> _window;
  std::unique_ptr<gl::Painter> _painter;
};

}  // namespace kestrel
