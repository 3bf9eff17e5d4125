#pragma once

#include <vector>

#include "kestrel/audio/sound_card.h"
#include "kestrel/scene/service.h"

namespace kestrel {

class AudioSource;
class SceneObject;

// Advances the current engine's playing sources, and gives a voice to those that can be heard from
// the main camera.
class Audio final : public Service<Audio> {
 public:
  // Opens the speakers when the engine has sound; with no sound card the game is silent.
  Audio();
  explicit Audio(std::unique_ptr<SoundCard> card) : _card(std::move(card)) {}

  void OnPhase(EFramePhase phase, float deltaTime) override;
  void OnSceneUnloaded() override;
  void OnPause(bool isPaused) override;

 private:
  friend class AudioSource;

  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  void Voice(AudioSource& source, const SceneObject* ears);
  void Silence(AudioSource& source);

  std::unique_ptr<SoundCard> _card;
  std::vector<Handle<AudioSource>> _sources;
};

}  // namespace kestrel
