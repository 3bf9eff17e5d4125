#pragma once

#include <vector>

#include "kestrel/audio/audio_source.h"

namespace ringfall::core {

// The sources of one pool: free ones, which may be busy with a one-off sound, and handed-out ones.
class SourceSet {
 public:
  void Create(std::string parentName, int count);
  AudioSource& Grow();
  // Null when every free source is playing.
  AudioSource* FirstIdle() const;

  void HandOut(AudioSource& source);
  // Stops the source and makes it free again. False when it was not handed out.
  bool TakeBack(const Handle<AudioSource>& source);
  std::vector<AudioSource*> HandedOut() const;

  void StopFree();
  // Destroys the free sources; the others go with the scene.
  void Clear();

 private:
  Handle<SceneObject> _parent;
  std::vector<Handle<AudioSource>> _free;
  std::vector<Handle<AudioSource>> _handedOut;
};

}  // namespace ringfall::core
