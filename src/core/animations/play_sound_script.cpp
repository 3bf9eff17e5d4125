/*
 * Listens for the animator's state-enter event from Wake on, compares the name of the entered
 * state with the stored one, and on a match plays the clip at the main camera's position.
 */
#include "core/animations/play_sound_script.h"

#include "kestrel/animation/animator.h"
#include "kestrel/audio/audio_source.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::core {

void PlaySoundScript::Wake() {
  Object().Require<Animator>().OnStateEnter.Add(this, &PlaySoundScript::StateEntered);
}

void PlaySoundScript::StateEntered(int /*layer*/, const std::string& state) const {
  if (state == _state) {
    AudioSource::PlayClipAt(_soundClip, Camera::Main().Object().Position());
  }
}

}  // namespace ringfall::core
