#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::services {

class IVideoTextureDataProvider;

KESTREL_ENUM(EShowVideoLogicUnit, PrepareVideo, ShowVideo, OnPrepared, OnShowed, OnClose,
             SetTextureButtonClose, SetTextureButtonDownload);

// The promotional video of another game, which a profile sees once, in place of a rewarded advert.
// Disposal only forgets the callback.
class IShowVideo : public core::ILogic<EShowVideoLogicUnit>, public virtual IDisposable {
 public:
  virtual bool IsReady() const = 0;
  virtual void Initialize(std::shared_ptr<core::SharedData> sharedData) = 0;
  virtual void Prepare() = 0;
  // Only while IsReady. Answers when the viewer leaves: true if for the other game's store page.
  virtual void Show(Delegate<bool> onComplited) = 0;
};

class ShowVideoController final : public IShowVideo, public Listener {
 public:
  static constexpr int LimitShowCustomVideo = 1;
  static constexpr std::string_view ClipName = "Videos/Thornvale.mp4";
  static constexpr std::string_view AppStoreURL = "market://details?id=";
  static constexpr std::string_view PackageName =
      "com.thornvale.mobile&referrer=utm_source%3Dtvmobile";

  using Inject = Needs<IVideoTextureDataProvider>;
  explicit ShowVideoController(std::shared_ptr<IVideoTextureDataProvider> spritesDataProvider);

  bool IsReady() const override { return _preparated && MayBeShown(); }
  void Initialize(std::shared_ptr<core::SharedData> sharedData) override;
  void Prepare() override;
  void Show(Delegate<bool> onComplited) override;
  void BinderInitialize(core::BinderRef<EShowVideoLogicUnit> binder) override;
  void Dispose() override { _onComplited = nullptr; }

 private:
  bool MayBeShown() const;
  void CountShowing();
  void Close(bool download);

  std::shared_ptr<IVideoTextureDataProvider> _spritesDataProvider;
  std::string _urlClip;
  std::shared_ptr<core::SharedData> _sharedData;
  core::BinderRef<EShowVideoLogicUnit> _binder;
  Delegate<bool> _onComplited;
  bool _preparated = false;
};

}  // namespace ringfall::services
