/*
 * Declares the row component that shows a single daily task. It holds no task data and only
 * displays what its owner passes in: SetLockState picks the face, and the other setters fill it.
 */
#pragma once

#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"

namespace ringfall::liveops {

// One row of the tasks panel.
class DailyTaskView final : public Component {
 public:
  void SetLockState(bool state);
  void SetLockInfo(std::string_view timerText) { LockTimerText->SetText(timerText); }
  void SetInfo(std::string_view caption, std::string_view progressText, float progressValue);
  void SetReward(std::shared_ptr<const Texture> icon, int value);
  // Touches only the timer, so the button keeps its present text and look.
  void SetTextTimer(std::string_view timerText);
  void SetSkipInfo(std::string_view timerText, std::string_view buttonText,
                   bool skipButtonInteractable);
  void SetTakeRewarInfo(std::string_view buttonText);
  // Replaces the earlier one.
  void SetActionCallback(Delegate<> callback);

  Handle<SceneObject> IconArea;
  Handle<SceneObject> LockArea;
  Handle<SceneObject> ContentArea;
  Handle<Text> LockTimerText;
  Handle<Text> CaptionText;
  Handle<Text> ProgressText;
  Handle<Image> ProgressFill;
  Handle<Image> RewardImage;
  Handle<Text> RewardValue;
  Handle<Text> SkipTimer;
  Handle<Text> ActionButtonText;
  Handle<Button> ActionButton;

  // Colours of the action button: Face tints its image, Ink its text. One look marks skipping, the
  // other taking the reward.
  struct ButtonLook {
    Color Face;
    Color Ink;
  };
  ButtonLook SkipLook;
  ButtonLook TakeLook;

 private:
  void SetButton(std::string_view text, bool isInteractable, const ButtonLook& look);
};

}  // namespace ringfall::liveops
