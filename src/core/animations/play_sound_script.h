#pragma once

#include <string>

#include "kestrel/audio/audio_clip.h"
#include "kestrel/scene/component.h"

namespace ringfall::core {

// Plays a clip at the camera whenever its object's animator enters a state. The sound belongs to
// no pool.
class PlaySoundScript final : public Component {
 public:
  PlaySoundScript(std::string state, std::shared_ptr<const AudioClip> soundClip)
      : _state(std::move(state)), _soundClip(std::move(soundClip)) {}

  void Wake() override;

 private:
  void StateEntered(int layer, const std::string& state) const;

  std::string _state;
  std::shared_ptr<const AudioClip> _soundClip;
};

}  // namespace ringfall::core
