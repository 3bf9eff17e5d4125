/*
 * Keeps the list of playing sources and matches them with voices on the sound card. In the audio
 * phase it first advances all sources, then starts, adjusts or stops voices by how loud each
 * source is at the main camera. Sources advance even without a card or a voice, so they end on
 * time in silence too.
 */
#include "kestrel/audio/audio.h"

#include "kestrel/audio/audio_source.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/engine.h"

namespace kestrel {

Audio::Audio() {
  if (Engine::Current().Options().HasSound) {
    _card = SoundCard::OpenSpeakers();
    if (!_card) {
      Log::Info("No sound card was found: the game is silent");
    }
  }
}

void Audio::OnPhase(EFramePhase phase, float deltaTime) {
  if (phase != EFramePhase::Audio) {
    return;
  }
  // Empty handles must go first, because the loops below dereference each one.
  std::erase(_sources, nullptr);
  // Backwards, since a source that ends takes itself off the list.
  for (size_t i = _sources.size(); i-- > 0;) {
    _sources[i]->Advance(deltaTime);
  }
  if (_card) {
    const Camera* camera = Camera::FindMain();
    for (const Handle<AudioSource>& source : _sources) {
      Voice(*source, camera ? &camera->Object() : nullptr);
    }
  }
}

void Audio::OnSceneUnloaded() {
  if (_card) {
    _card->DropUnusedClips();
  }
}

void Audio::OnPause(bool isPaused) {
  if (_card) {
    _card->SetPaused(isPaused);
  }
}

void Audio::Add(AudioSource& source) {
  _sources.emplace_back(&source);
}

void Audio::Remove(AudioSource& source) {
  Silence(source);
  std::erase_if(_sources, [&](const Handle<AudioSource>& each) { return each.Get() == &source; });
}

void Audio::Voice(AudioSource& source, const SceneObject* ears) {
  constexpr float kQuietest = 0.001f;
  const VoiceMix mix = source.MixFor(ears);
  // Negated so that a NaN gain also counts as silent. An inaudible source gives up its voice but
  // stays listed, and gets a new one at its current time once it can be heard.
  if (!(mix.Gain >= kQuietest)) {
    Silence(source);
  } else if (source._voice == SoundCard::kNoVoice) {
    source._voice = _card->Start(source._playing, source._seconds.value_or(0), mix);
  } else {
    _card->Adjust(source._voice, mix);
  }
}

void Audio::Silence(AudioSource& source) {
  // A voice is only ever given out while there is a card, so the card needs no check of its own
  // here.
  if (source._voice != SoundCard::kNoVoice) {
    _card->Stop(std::exchange(source._voice, SoundCard::kNoVoice));
  }
}

}  // namespace kestrel
