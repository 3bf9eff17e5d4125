#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"
#include "liveops/daily_tasks/progress_storage.h"

namespace ringfall::liveops {

// Keeps a match's task progress however the match ends: a lost connection disposes the scene, and
// an app in the background may be killed without another word.
class DailyTasksSaver final : public core::IApplicationPauseListener,
                              public core::IApplicationQuitListener,
                              public virtual IDisposable,
                              public Listener {
 public:
  using Inject = Needs<IDailyTasksProgressStorage>;
  explicit DailyTasksSaver(std::shared_ptr<IDailyTasksProgressStorage> storage)
      : _storage(std::move(storage)) {}

  void OnApplicationPause(bool pauseStatus) override {
    if (pauseStatus) {
      _storage->SaveTasks();
    }
  }
  void OnApplicationQuit() override { _storage->SaveTasks(); }
  void Dispose() override { _storage->SaveTasks(); }

 private:
  std::shared_ptr<IDailyTasksProgressStorage> _storage;
};

}  // namespace ringfall::liveops
