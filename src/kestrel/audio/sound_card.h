#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

#include "kestrel/audio/audio_clip.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace kestrel {

// How one playing clip is heard.
struct VoiceMix {
  float Gain = 1;
  float Pitch = 1;
  bool Loop = false;
  glm::vec3 Direction{0};  // From the listener, in its own axes; zero is the middle of the head.
};

// Mixes clips to the speakers; the only part of sound that knows the library.
class SoundCard {
 public:
  using Voice = unsigned;
  static constexpr Voice kNoVoice = 0;
  static constexpr int kLoopbackRate = 32000;

  // None when the machine has no sound card.
  static std::unique_ptr<SoundCard> OpenSpeakers();
  // A card that mixes only when `Record` asks.
  static std::unique_ptr<SoundCard> OpenLoopback();
  ~SoundCard();

  // Gives `kNoVoice` when all are busy. A voice is the caller's until it calls `Stop`.
  Voice Start(const std::shared_ptr<const AudioClip>& clip, float fromSeconds, const VoiceMix& mix);
  void Adjust(Voice voice, const VoiceMix& mix);
  void Stop(Voice voice);

  void SetPaused(bool paused);
  // Frees the card's copies of clips that no longer exist.
  void DropUnusedClips();
  // The next left and right samples of a loopback card.
  std::vector<glm::vec2> Record(float seconds);

 private:
  using ClipKey = std::weak_ptr<const AudioClip>;

  SoundCard(ALCdevice_struct* device, ALCcontext_struct* context);
  static std::unique_ptr<SoundCard> Open(ALCdevice_struct* device, const int* attributes);
  void MakeCurrent() const;
  unsigned Upload(const std::shared_ptr<const AudioClip>& clip);

  ALCdevice_struct* _device;
  ALCcontext_struct* _context;
  std::map<ClipKey, unsigned, std::owner_less<>> _buffers;
};

}  // namespace kestrel
