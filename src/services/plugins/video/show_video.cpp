/*
 * Decides whether the promotional video may play, and turns what the view reports into saved state
 * and an answer for the caller. Binding has to come before Initialize, which may already send the
 * pictures and the clip through the binder. The view then reports the clip as prepared, which lets
 * IsReady turn true, later the end of playback, and last the viewer's choice.
 */
#include "services/plugins/video/show_video.h"

#include "core/profile/shared_data.h"
#include "kestrel/io/platform.h"
#include "kestrel/io/resources.h"
#include "services/plugins/video/video_textures.h"

namespace ringfall::services {

using Unit = EShowVideoLogicUnit;

// A clip that is not found leaves an empty path, which Prepare still passes on to the view.
ShowVideoController::ShowVideoController(
    std::shared_ptr<IVideoTextureDataProvider> spritesDataProvider)
    : _spritesDataProvider(std::move(spritesDataProvider)),
      _urlClip(Resources::FindFile(ClipName).value_or("")) {}

void ShowVideoController::Initialize(std::shared_ptr<core::SharedData> sharedData) {
  _sharedData = std::move(sharedData);
  if (MayBeShown()) {
    Prepare();
  }
}

void ShowVideoController::Prepare() {
  _binder->InvokeEvent(Unit::SetTextureButtonClose,
                       _spritesDataProvider->GetSprite(EVideoTextureType::ButtonClose));
  _binder->InvokeEvent(Unit::SetTextureButtonDownload,
                       _spritesDataProvider->GetSprite(EVideoTextureType::ButtonDownload));
  _binder->InvokeEvent(Unit::PrepareVideo, _urlClip);
}

void ShowVideoController::Show(Delegate<bool> onComplited) {
  _onComplited = std::move(onComplited);
  _binder->InvokeEvent(Unit::ShowVideo);
}

void ShowVideoController::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = std::move(binder);
  _binder->AddListenerObject(Unit::OnPrepared, this,
                             [this](bool isPrepared) { _preparated = isPrepared; });
  _binder->AddListenerObject(Unit::OnShowed, this, &ShowVideoController::CountShowing);
  _binder->AddListenerObject(Unit::OnClose, this, &ShowVideoController::Close);
}

// False until Initialize has supplied the profile, so IsReady is false until then as well.
bool ShowVideoController::MayBeShown() const {
  return _sharedData && _sharedData->CountShowCustomVideo < LimitShowCustomVideo;
}

// Runs at the end of playback and not at its start. With a limit of 1, the first full showing
// takes the count from 0 to 1, and MayBeShown is false from then on.
void ShowVideoController::CountShowing() {
  ++_sharedData->CountShowCustomVideo;
  _sharedData->Save();
}

void ShowVideoController::Close(bool download) {
  if (download) {
    Platform::Current().OpenLink(fmt::format("{}{}", AppStoreURL, PackageName));
  }
  _onComplited.CallOnce(download);
}

}  // namespace ringfall::services
