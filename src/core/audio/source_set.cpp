/*
 * Tracks a pool's sources in two lists, free and handed out. Sources are created as children of
 * one parent object and start out free; HandOut and TakeBack move them between the lists. Create
 * has to run before Grow or TakeBack, because both use the parent.
 */
#include "core/audio/source_set.h"

#include "kestrel/scene/scene_object.h"

namespace ringfall::core {
namespace {

// A source can be destroyed while a list still holds its handle, so the callers get only those
// that still exist.
std::vector<AudioSource*> Living(const std::vector<Handle<AudioSource>>& sources) {
  std::vector<AudioSource*> living;
  for (const auto& source : sources) {
    if (source) {
      living.push_back(source.Get());
    }
  }
  return living;
}

}  // namespace

void SourceSet::Create(std::string parentName, int count) {
  _parent = SceneObject::Create(std::move(parentName));
  for (int i = 0; i < count; ++i) {
    Grow();
  }
}

AudioSource& SourceSet::Grow() {
  return *_free.emplace_back(_parent->AddChild("audio source").Add<AudioSource>());
}

AudioSource* SourceSet::FirstIdle() const {
  const auto idle = std::ranges::find_if(
      _free, [](const auto& source) { return source && !source->IsPlaying(); });
  return idle == _free.end() ? nullptr : idle->Get();
}

void SourceSet::HandOut(AudioSource& source) {
  // Erased from one list before joining the other, so that a source is never in both.
  std::erase(_free, Handle(&source));
  _handedOut.emplace_back(source);
}

bool SourceSet::TakeBack(const Handle<AudioSource>& source) {
  // Erasing doubles as the check: a second return of the same source erases nothing, so it cannot
  // enter the free list twice.
  if (!source || std::erase(_handedOut, source) == 0) {
    return false;
  }
  source->Stop();
  source->SetLoop(false);
  source->SetClip(nullptr);
  // The owner may have attached the source to another object, whose destruction could take the
  // source with it.
  source->Object().SetParent(_parent.Get());
  _free.push_back(source);
  return true;
}

std::vector<AudioSource*> SourceSet::HandedOut() const {
  return Living(_handedOut);
}

void SourceSet::StopFree() {
  for (AudioSource* source : Living(_free)) {
    source->Stop();
  }
}

void SourceSet::Clear() {
  for (AudioSource* source : Living(std::exchange(_free, {}))) {
    source->Object().Destroy();
  }
  // Once forgotten here, a source that is returned late is refused by TakeBack.
  _handedOut.clear();
}

}  // namespace ringfall::core
