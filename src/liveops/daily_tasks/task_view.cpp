/*
 * Draws one task row: a locked face with a countdown, or an open face with caption, progress,
 * reward and one button. That button serves for both skipping and taking the reward. SetSkipInfo
 * and SetTakeRewarInfo give it its text, look and state, while its action is set apart through
 * SetActionCallback and must be changed along with them.
 */
#include "liveops/daily_tasks/task_view.h"

#include "core/wallet/amount_text.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::liveops {

void DailyTaskView::SetLockState(bool state) {
  LockArea->SetActive(state);
  IconArea->SetActive(!state);
  ContentArea->SetActive(!state);
}

void DailyTaskView::SetInfo(std::string_view caption, std::string_view progressText,
                            float progressValue) {
  CaptionText->SetText(caption);
  ProgressText->SetText(progressText);
  ProgressFill->SetFillAmount(progressValue);
}

void DailyTaskView::SetReward(std::shared_ptr<const Texture> icon, int value) {
  RewardImage->SetSprite(std::move(icon));
  RewardValue->SetText(core::AmountText(value));
}

void DailyTaskView::SetTextTimer(std::string_view timerText) {
  // Empty text hides the timer, which is how SetTakeRewarInfo removes it.
  SkipTimer->Object().SetActive(!timerText.empty());
  SkipTimer->SetText(timerText);
}

void DailyTaskView::SetSkipInfo(std::string_view timerText, std::string_view buttonText,
                                bool skipButtonInteractable) {
  SetTextTimer(timerText);
  SetButton(buttonText, skipButtonInteractable, SkipLook);
}

void DailyTaskView::SetTakeRewarInfo(std::string_view buttonText) {
  SetTextTimer("");
  SetButton(buttonText, true, TakeLook);
}

void DailyTaskView::SetActionCallback(Delegate<> callback) {
  // Without this, a press would also run the actions of earlier tasks and states, as a view is
  // reused.
  ActionButton->OnClick.Clear();
  ActionButton->OnClick.Add(std::move(callback));
}

void DailyTaskView::SetButton(std::string_view text, bool isInteractable, const ButtonLook& look) {
  ActionButtonText->SetText(text);
  ActionButtonText->SetColor(look.Ink);
  ActionButton->SetInteractable(isInteractable);
  ActionButton->Object().Require<Image>().SetColor(look.Face);
}

}  // namespace ringfall::liveops
