#pragma once

#include "core/audio/audio_controller.h"

namespace ringfall::core {

inline constexpr const char* ClickSound = "click";

// The sound of a menu's button.
inline void PlayClick(const IAudioController& audio) {
  audio.AudioController2D()->PlayOneSound(ClickSound, 1);
}

}  // namespace ringfall::core
