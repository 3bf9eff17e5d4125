#pragma once

#include "core/lbv/view.h"
#include "services/plugins/video/show_video.h"

namespace kestrel {
class ImmediateGui;
class Texture;
class VideoPlayer;
}  // namespace kestrel

namespace ringfall::services {

// Plays the video over everything else, with the interface below it switched off. Its two controls
// appear only at the end.
class ShowVideoView final : public core::View<EShowVideoLogicUnit> {
 public:
  // Fractions of the screen, from its upper left corner.
  static constexpr Vec2 ButtonClosePosition{0.01f, 0.01f};
  static constexpr float ButtonCloseSize = 0.1f;
  static constexpr Vec2 ButtonDownloadPosition{0.5f, 0.8f};  // Of its centre.
  static constexpr float ButtonDownloadSize = 0.25f;

  void Wake() override;
  void BinderInitialize(core::BinderRef<EShowVideoLogicUnit> binder) override;

 private:
  void ShowVideo();
  void ReachEnd();
  void Draw(ImmediateGui& gui);
  void PressClose(bool download);

  Handle<VideoPlayer> _videoPlayer;
  std::shared_ptr<Texture> _textureClose;
  std::shared_ptr<Texture> _textureDownload;
  bool _isVideoShow = false;
  bool _isVideoPlayed = false;
};

class IShowVideoBuilder {
 public:
  virtual ~IShowVideoBuilder() = default;

  // Adds the view to the object and binds the logic to it.
  virtual void Build(IShowVideo& showVideo, SceneObject& host) = 0;
};

class ShowVideoBuilder final : public IShowVideoBuilder {
 public:
  void Build(IShowVideo& showVideo, SceneObject& host) override;
};

}  // namespace ringfall::services
