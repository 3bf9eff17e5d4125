#pragma once

#include "kestrel/render/texture.h"
#include "kestrel/scene/component.h"
#include "kestrel/support/event.h"
#include "kestrel/video/video_decoder.h"

namespace kestrel {

class AudioSource;

// Plays an MP4 file into a texture, by game time.
class VideoPlayer final : public Component {
 public:
  // Only checks the file, so that it costs nothing at start-up. Answers in the next update.
  void Prepare(std::filesystem::path file);
  bool IsPrepared() const { return _isPrepared; }
  // The same texture for the player's whole life: black at first, then the latest picture.
  const std::shared_ptr<Texture>& Output() const { return _output; }
  // Where the sound goes: the player sets its clip, and starts and stops it.
  void SetAudioSource(Handle<AudioSource> source) { _audioSource = std::move(source); }

  // From the start; does nothing unless prepared. A file that turns out to be damaged is logged as
  // an error and ends at once, so that nobody waits for it.
  void Play();
  void Stop();
  bool IsPlaying() const { return _isPlaying; }

  // Also when it failed: ask `IsPrepared`.
  Event<> OnPrepared;
  Event<> OnEnded;

  void Update(float deltaTime) override;

 private:
  void Open();
  // False at the end.
  bool ShowDuePictures();

  std::filesystem::path _file;
  std::shared_ptr<Texture> _output = std::make_shared<Texture>(Picture(1, 1, {0, 0, 0, 255}));
  Handle<AudioSource> _audioSource;
  std::unique_ptr<IVideoDecoder> _decoder;
  bool _isPreparing = false;
  bool _isPrepared = false;
  bool _isPlaying = false;
  double _seconds = 0;
};

}  // namespace kestrel
