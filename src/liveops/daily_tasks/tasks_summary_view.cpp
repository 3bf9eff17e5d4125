/*
 * Shows the task list from the Show event on a fixed set of cards, one task to a card in list
 * order, and hides the panel when there is none.
 */
#include "liveops/daily_tasks/tasks_summary_view.h"

#include "kestrel/scene/scene_object.h"

namespace ringfall::liveops {
namespace {

void FillCard(const DailyTasksSummaryView::Card& card, const DailyTaskStatus& task) {
  card.CaptionText->SetText(task.Caption);
  card.ProgressText->SetText(task.ProgressText);
  card.ProgressFill->SetFillAmount(task.Fill);
  card.CompletedMark->SetActive(task.IsCompleted);
}

}  // namespace

void DailyTasksSummaryView::BinderInitialize(core::BinderRef<EDailyTasksSummaryLogicUnit> binder) {
  _binder = binder;
  binder->AddListenerObject(EDailyTasksSummaryLogicUnit::Show, this, &DailyTasksSummaryView::Show);
}

void DailyTasksSummaryView::Show(const std::vector<DailyTaskStatus>& tasks) {
  Panel->SetActive(!tasks.empty());
  for (std::size_t index = 0; index < Cards.size(); ++index) {
    // Cards past the end of the list are hidden: three cards and two tasks leave the third off.
    // Tasks beyond the last card are not shown.
    Cards[index].Root->SetActive(index < tasks.size());
    if (index < tasks.size()) {
      FillCard(Cards[index], tasks[index]);
    }
  }
}

}  // namespace ringfall::liveops
