/*
 * Draws what the cameras see to a window or into a Picture. Both ways go through Gather, which
 * turns the scene into a FrameContent, and ActivePainter, which opens the window on first need and
 * makes it current. OnPhase drives the window: Poll handles its events and takes over its size,
 * and Draw paints a frame. Capture does not depend on those phases.
 */
#include "kestrel/render/renderer.h"

#include <SDL_events.h>

#include "kestrel/input/input.h"
#include "kestrel/input/sdl_input.h"
#include "kestrel/render/camera.h"
#include "kestrel/render/freed_memory.h"
#include "kestrel/render/gl/painter.h"
#include "kestrel/render/running.h"
#include "kestrel/render/view_gatherer.h"
#include "kestrel/render/window.h"
#include "kestrel/scene/engine.h"

namespace kestrel {
namespace {

constexpr int kLargestSizeFactor = 4;

EDisplay Display() {
  return Engine::Current().Options().Display;
}

// In drawing order, without those that a later one covers.
std::vector<Camera*> VisibleCameras() {
  std::vector<Camera*> cameras = Running<Camera>::All();
  std::ranges::stable_sort(cameras, {}, &Camera::Order);
  // Searches from the back for the last camera that does not keep what is behind it; the earlier
  // ones would be covered. base() points one past the camera found, hence the -1 below. Of Keep,
  // other, Keep, other, Keep the first three go; if all are Keep, none does.
  const auto covering = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
    return camera->Background != EBackground::Keep;
  });
  if (covering != cameras.rend()) {
    cameras.erase(cameras.begin(), covering.base() - 1);
  }
  return cameras;
}

void ClearBackground(FrameContent& frame) {
  frame.Background = Color(0);
  for (ViewContent& view : frame.Views) {
    view.Sky = false;
    view.Background.reset();
  }
}

}  // namespace

Renderer::Renderer() {
  if (Display() == EDisplay::Window) {
    OpenWindow();
    // Taken back from the window, whose real size may differ from the one asked for.
    _screenSize = _window->Size();
    _drawsEveryFrame = true;
  }
}

Renderer::~Renderer() {
  if (_window) {
    // Members are destroyed after this body runs, so the painter goes while this window is still
    // current.
    _window->MakeCurrent();
  }
}

void Renderer::SetScreenSize(glm::ivec2 size) {
  if (Display() != EDisplay::Window) {
    _screenSize = glm::max(size, 1);
  }
}

Picture Renderer::Capture(const CaptureOptions& options) {
  // The factor enlarges only the picture, not the frame's ScreenSize: on a 1280 x 720 screen a
  // factor of 10 is clamped to 4 and gives 5120 x 2880.
  const glm::ivec2 size = _screenSize * std::clamp(options.SizeFactor, 1, kLargestSizeFactor);
  const FrameContent frame = Gather(options);
  Picture picture;
  _stats = ActivePainter().PaintToPicture(frame, size, picture);
  return picture;
}

void Renderer::OnPhase(EFramePhase phase, float /*deltaTime*/) {
  if (phase == EFramePhase::Poll && Display() == EDisplay::Window) {
    PollWindow();
  } else if (phase == EFramePhase::Draw && _drawsEveryFrame) {
    DrawFrame();
  }
}

void Renderer::DrawFrame() {
  if (_isNewScene) {
    ReturnFreedMemory();
  }
  const FrameContent frame = Gather({});
  _stats = ActivePainter().PaintToWindow(frame, _screenSize);
  _window->Present();
  if (std::exchange(_isNewScene, false)) {
    ReturnFreedMemory();
  }
}

void Renderer::OpenWindow() {
  if (Display() == EDisplay::None) {
    throw Error("Error. Drawing is off.");
  }
  KeepFreedMemory();
  _window = std::make_unique<Window>(WindowOptions{.Title = Engine::Current().Options().Title,
                                                   .Size = _screenSize,
                                                   .Offscreen = Display() == EDisplay::Offscreen});
  // Comes after the window, because GL calls need a context.
  _painter = std::make_unique<gl::Painter>();
}

gl::Painter& Renderer::ActivePainter() {
  if (!_window) {
    OpenWindow();
  }
  _window->MakeCurrent();
  return *_painter;
}

void Renderer::PollWindow() {
  Input& input = Input::Current();
  _window->PollEvents([&](const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      Engine::Current().RequestQuit();
    }
    PostSdlEvent(input, event, _window->Native());
  });
  ApplyPointerMode(input, _window->Native());
  // Read after the events, so that a resize among them counts from this frame on.
  _screenSize = _window->Size();
}

FrameContent Renderer::Gather(const CaptureOptions& options) {
  const QualityLevel& quality = Quality::Current().Level();
  FrameContent frame{.ScreenSize = _screenSize,
                     .Air = Environment::Current(),
                     .Time = Time::Now(),
                     .Samples = quality.Samples,
                     .Resolution = quality.Resolution};
  DrawQueue lists;
  // Without the interface the queue stays empty, so the views below get no world lists either.
  if (options.Interface) {
    OnCollectDrawLists(lists);
  }
  std::ranges::copy_if(lists, std::back_inserter(frame.Overlays),
                       [](const DrawList* list) { return !list->World; });

  const std::vector<Camera*> cameras = VisibleCameras();
  std::vector<Frustum> frustums;
  for (const Camera* camera : cameras) {
    frustums.emplace_back(camera->Projection(frame.Aspect()) * camera->WorldToView());
  }
  // Listeners get the frustums of all visible cameras before the first view is gathered.
  OnBeforeGather(frustums);
  for (const Camera* camera : cameras) {
    frame.Views.push_back(ViewGatherer(*camera, quality, frame).Gather(lists));
  }
  OnAfterGather();

  // Has to follow the gathering, since it also strips the sky and background from the finished
  // views.
  if (options.Transparent) {
    ClearBackground(frame);
  }
  return frame;
}

}  // namespace kestrel
