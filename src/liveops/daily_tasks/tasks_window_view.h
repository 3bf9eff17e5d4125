/*
 * Puts each row object that arrives with AttachObject into the list under Parent, so the logic can
 * add rows without knowing where in the scene they go.
 */
#pragma once

#include "core/lbv/view.h"
#include "core/ui/attach.h"
#include "liveops/daily_tasks/tasks_window.h"

namespace ringfall::liveops {

class DailyTasksWindowView final : public core::View<EDailyTasksWindowLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EDailyTasksWindowLogicUnit> binder) override {
    _binder = binder;
    binder->AddListenerObject(
        EDailyTasksWindowLogicUnit::AttachObject, this,
        [this](const Handle<SceneObject>& row) { core::AttachToList(*row, *Parent); });
  }

  Handle<SceneObject> Parent;
};

}  // namespace ringfall::liveops
