/*
 * Smooths the frame time in Update and, while switched on, draws it with the frame rate and the
 * ping. Wake hooks Draw into the immediate pass, so Draw itself decides whether to show anything.
 */
#include "core/ui/fps_display.h"

#include "kestrel/ui/immediate_gui.h"
#include "kestrel/ui/ui.h"
#include "services/network/network_client.h"

namespace ringfall::core {
namespace {

constexpr float kSmoothing = 0.1f;
const Color kInk{0.01f, 0.5f, 0, 1};

}  // namespace

void FPSDisplay::Wake() {
  Ui::Current().OnImmediatePass.Add(this, &FPSDisplay::Draw);
}

void FPSDisplay::Update(float deltaTime) {
  if (_workState) {
    // Closes a tenth of the gap each frame: from 0.020, a frame of 0.030 gives 0.021.
    _deltaTime += (deltaTime - _deltaTime) * kSmoothing;
  }
}

void FPSDisplay::Draw(ImmediateGui& gui) const {
  // The average starts at 0, which the rate below would divide by.
  if (!_workState || !IsRunning() || _deltaTime <= 0) {
    return;
  }
  const Vec2 screen = Ui::ScreenSize();
  const GuiRect rect{0.74f * screen.x, 0.19f * screen.y, 0.26f * screen.x, 0.05f * screen.y};
  const TextFormat format{.Size = std::trunc(0.04f * screen.y),
                          .Weight = EFontWeight::Bold,
                          .Align = ETextAlign::TopLeft,
                          .Shrink = false};
  gui.Label(rect,
            fmt::format("{:.1f} ms ({:.0f} fps)\nping: {}", _deltaTime * 1000, 1 / _deltaTime,
                        services::NetworkClient::Ping()),
            format, kInk);
}

}  // namespace ringfall::core
