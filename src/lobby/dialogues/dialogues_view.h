#pragma once

#include "core/windows/window_view.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/text.h"
#include "lobby/dialogues/dialogues.h"

namespace ringfall::lobby {

// One answer's button, which can be pressed once its text is typed out.
class DialoguesChoiceView final : public Component {
 public:
  void SetChoiceAnswer(const ChoiceData& choice, float secondsPerCharacter, float delay);
  void Clear();
  void Wake() override;

  Event<ChoiceData> OnClick;

  Handle<Text> TextTitle;
  Handle<Button> ButtonChoice;

 private:
  Routine TypeAnswer(float secondsPerCharacter, float delay);

  ChoiceData _choiceData;
};

class DialoguesView final : public core::FadingWindowView<EDialoguesLogicUnit> {
 public:
  // Seconds: for each character, for fading in, and from one answer's start to the next's.
  static constexpr float DeltaTime = 0.02f;
  static constexpr float TimeFadeSecond = 1;
  static constexpr float kChoiceInterval = 0.5f;

  void BinderInitialize(core::BinderRef<EDialoguesLogicUnit> binder) override;

  Handle<Text> TextTitle;
  // The box that holds the replica.
  Handle<SceneObject> DialoguesWindows;
  std::vector<Handle<DialoguesChoiceView>> ChoicesView;

 private:
  void FadeOut();
  void ClearTexts();
  void ShowReplica(const ReplicaData& replica);
  Routine TypeReplica(ReplicaData replica);
};

}  // namespace ringfall::lobby
