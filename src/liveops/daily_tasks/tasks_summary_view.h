/*
 * Declares the panel that shows task progress after a match, redrawn in full on each Show event.
 */
#pragma once

#include "core/lbv/view.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"
#include "liveops/daily_tasks/task_texts.h"
#include "liveops/daily_tasks/tasks_summary.h"

namespace ringfall::liveops {

class DailyTasksSummaryView final : public core::View<EDailyTasksSummaryLogicUnit> {
 public:
  struct Card {
    Handle<SceneObject> Root;
    Handle<Text> CaptionText;
    Handle<Text> ProgressText;
    Handle<Image> ProgressFill;
    Handle<SceneObject> CompletedMark;
  };

  void BinderInitialize(core::BinderRef<EDailyTasksSummaryLogicUnit> binder) override;

  Handle<SceneObject> Panel;
  // Its size sets how many tasks can be shown; Show adds no cards.
  std::vector<Card> Cards;

 private:
  void Show(const std::vector<DailyTaskStatus>& tasks);
};

}  // namespace ringfall::liveops
