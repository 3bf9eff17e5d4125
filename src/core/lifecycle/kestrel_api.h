#pragma once

#include "kestrel/scene/component.h"

namespace ringfall::core {

// The engine as logic objects see it. Its routines run on the entry object: they survive a scene
// load, and all stop when a scene's root is disposed.
class IKestrelAPI {
 public:
  virtual ~IKestrelAPI() = default;

  virtual RoutineHandle StartCoroutineDelegate(Routine routine) = 0;
  virtual void StopCoroutineDelegate(const RoutineHandle& routine) = 0;
  virtual void StopAllCoroutines() = 0;
};

class KestrelAPI final : public IKestrelAPI {
 public:
  explicit KestrelAPI(Handle<Component> host) : _host(std::move(host)) {}

  RoutineHandle StartCoroutineDelegate(Routine routine) override;
  void StopCoroutineDelegate(const RoutineHandle& routine) override { routine.Stop(); }
  void StopAllCoroutines() override;

 private:
  Handle<Component> _host;
};

}  // namespace ringfall::core
