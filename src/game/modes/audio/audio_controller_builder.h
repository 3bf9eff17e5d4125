#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"

namespace ringfall::core {
class IAudioController;
class SharedData;
}  // namespace ringfall::core

namespace ringfall::game {

// Loads the sounds of the hub or a match, starts the music, and keeps to the profile's volumes.
class IAudioControllerBuilder : public virtual IDisposable {
 public:
  virtual void Build() = 0;
};

class AudioControllerBuilder : public IAudioControllerBuilder, public Listener {
 public:
  using Inject = Needs<core::IAudioController, core::SharedData>;
  AudioControllerBuilder(std::shared_ptr<core::IAudioController> audioController,
                         std::shared_ptr<core::SharedData> sharedData);

  void Build() override;
  void Dispose() override;

 protected:
  void StartMusic(const std::string& clipName);

 private:
  void ApplyVolumes();

  std::shared_ptr<core::IAudioController> _audioController;
  std::shared_ptr<core::SharedData> _sharedData;
};

}  // namespace ringfall::game
