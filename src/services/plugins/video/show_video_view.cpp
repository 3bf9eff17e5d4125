/*
 * Draws the video and its controls in the immediate pass, carries out the logic's commands on the
 * player, and sends the player's and the viewer's signals back. Two flags hold the state: one
 * keeps the drawing on from ShowVideo to PressClose, the other adds the controls once the end is
 * reached. Wake creates the player, so it has to run before the first command arrives.
 */
#include "services/plugins/video/show_video_view.h"

#include "kestrel/audio/audio_source.h"
#include "kestrel/input/input.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/ui/immediate_gui.h"
#include "kestrel/ui/ui.h"
#include "kestrel/video/video_player.h"

namespace ringfall::services {
namespace {

using Unit = EShowVideoLogicUnit;

// Escape stands for the close button, as it closes a window.
bool TakeEscape() {
  Input& input = Input::Current();
  if (!input.WentDown(EKey::Escape)) {
    return false;
  }
  // Taken out of the input, so that the same press does not also close something below the video.
  input.Consume(EKey::Escape);
  return true;
}

// Scales fractions to the screen: at 1920 by 1080, a corner of (0.01, 0.01) and a size of (0.1,
// 0.1) give x 19.2, y 10.8, width 192 and height 108.
GuiRect OnScreen(Vec2 corner, Vec2 size) {
  const Vec2 screen = Ui::ScreenSize();
  return {corner.x * screen.x, corner.y * screen.y, size.x * screen.x, size.y * screen.y};
}

}  // namespace

void ShowVideoView::Wake() {
  _videoPlayer = Object().Add<VideoPlayer>();
  _videoPlayer->SetAudioSource(Object().Add<AudioSource>());
  _videoPlayer->OnPrepared.Add(
      this, [this] { _binder->InvokeEvent(Unit::OnPrepared, _videoPlayer->IsPrepared()); });
  _videoPlayer->OnEnded.Add(this, &ShowVideoView::ReachEnd);
  Ui::Current().OnImmediatePass.Add(this, &ShowVideoView::Draw);
}

void ShowVideoView::BinderInitialize(core::BinderRef<Unit> binder) {
  using Picture = std::shared_ptr<Texture>;
  _binder = std::move(binder);
  _binder->AddListenerObject(Unit::PrepareVideo, this,
                             [this](const std::string& file) { _videoPlayer->Prepare(file); });
  _binder->AddListenerObject(Unit::ShowVideo, this, &ShowVideoView::ShowVideo);
  _binder->AddListenerObject(Unit::SetTextureButtonClose, this,
                             [this](const Picture& picture) { _textureClose = picture; });
  _binder->AddListenerObject(Unit::SetTextureButtonDownload, this,
                             [this](const Picture& picture) { _textureDownload = picture; });
}

void ShowVideoView::ShowVideo() {
  // Leaves before the interface's input is switched off, since it is PressClose that switches it
  // on again.
  if (!_videoPlayer->IsPrepared()) {
    return;
  }
  _isVideoShow = true;
  _isVideoPlayed = false;
  Ui::Current().SetInputEnabled(false);
  _videoPlayer->Play();
}

void ShowVideoView::ReachEnd() {
  _isVideoPlayed = true;
  _binder->InvokeEvent(Unit::OnShowed);
}

void ShowVideoView::Draw(ImmediateGui& gui) {
  if (!_isVideoShow) {
    return;
  }
  gui.Picture(OnScreen(Vec2(0), Vec2(1)), _videoPlayer->Output());
  if (!_isVideoPlayed) {
    return;
  }
  // The download area is the full width below the close button: 0.01 + 0.1 puts its top at 0.11,
  // and it takes the remaining 0.89 of the height.
  const float below = ButtonClosePosition.y + ButtonCloseSize;
  const bool download = gui.Button("VideoDownload", OnScreen({0, below}, {1, 1 - below}));
  // Escape is asked for only after the end of the video, and only when the button itself was not
  // pressed.
  const bool close = gui.Button("VideoClose", OnScreen(ButtonClosePosition, Vec2(ButtonCloseSize)),
                                _textureClose) ||
                     TakeEscape();
  // Half the size is taken off to get from the centre to the corner: 0.5 - 0.125 = 0.375 across
  // and 0.8 - 0.125 = 0.675 down. This is a picture only; the wide area above takes the press.
  gui.Icon(OnScreen(ButtonDownloadPosition - ButtonDownloadSize / 2, Vec2(ButtonDownloadSize)),
           _textureDownload);
  if (download || close) {
    PressClose(download);
  }
}

void ShowVideoView::PressClose(bool download) {
  // Everything is put back before the logic hears of it, because the caller's callback may run at
  // once and expect a working interface.
  _isVideoShow = false;
  _isVideoPlayed = false;
  Ui::Current().SetInputEnabled(true);
  _binder->InvokeEvent(Unit::OnClose, download);
}

void ShowVideoBuilder::Build(IShowVideo& showVideo, SceneObject& host) {
  core::BinderExtension::Bind(&showVideo, host.Add<ShowVideoView>());
}

}  // namespace ringfall::services
