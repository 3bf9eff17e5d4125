/*
 * Types out a replica, then its answers, and sends the pressed answer back through the binder. A
 * button stays disabled until its own text is complete. Clearing stops the running routines first,
 * so text from an old replica cannot go on typing over a new one.
 */
#include "lobby/dialogues/dialogues_view.h"

#include "kestrel/support/text.h"

namespace ringfall::lobby {
namespace {

// For "Hey" it shows "H" and "He" with a pause after each, then the whole text. An empty text
// skips the loop and is set at once. The text is taken by value because the routine outlives the
// call.
Routine Type(Handle<Text> label, std::string text, float secondsPerCharacter) {
  for (std::size_t count = 1; count < CountCharacters(text); ++count) {
    label->SetText(FirstCharacters(text, count));
    co_await Seconds(secondsPerCharacter);
  }
  label->SetText(text);
}

}  // namespace

void DialoguesChoiceView::SetChoiceAnswer(const ChoiceData& choice, float secondsPerCharacter,
                                          float delay) {
  Clear();
  _choiceData = choice;
  StartRoutine(TypeAnswer(secondsPerCharacter, delay));
}

void DialoguesChoiceView::Clear() {
  // Must stop the typing, which would otherwise enable the button again when it finished.
  StopAllRoutines();
  ButtonChoice->SetInteractable(false);
  TextTitle->SetText("");
}

void DialoguesChoiceView::Wake() {
  // Reads _choiceData at the moment of the press, so one subscription serves every answer the
  // button ever shows.
  ButtonChoice->OnClick.Add(this, [this] { OnClick(_choiceData); });
}

Routine DialoguesChoiceView::TypeAnswer(float secondsPerCharacter, float delay) {
  if (delay > 0) {
    co_await Seconds(delay);
  }
  Routine typing = Type(TextTitle, _choiceData.Text, secondsPerCharacter);
  co_await typing;
  ButtonChoice->SetInteractable(true);
}

void DialoguesView::BinderInitialize(core::BinderRef<EDialoguesLogicUnit> binder) {
  using enum EDialoguesLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(Show, this, [this] { _canvasGroupFader.Show(TimeFadeSecond); });
  _binder->AddListenerObject(Hide, this, &DialoguesView::FadeOut);
  _binder->AddListenerObject(Clear, this, &DialoguesView::ClearTexts);
  _binder->AddListenerObject(SetReplica, this, &DialoguesView::ShowReplica);
  for (const auto& button : ChoicesView) {
    button->OnClick.Add(
        this, [this](const ChoiceData& choice) { _binder->InvokeEvent(OnChoiceClick, choice); });
  }
}

void DialoguesView::FadeOut() {
  _canvasGroupFader.Hide();
  StopAllRoutines();
}

void DialoguesView::ClearTexts() {
  DialoguesWindows->SetActive(false);
  StopAllRoutines();
  for (const auto& button : ChoicesView) {
    button->Clear();
  }
}

void DialoguesView::ShowReplica(const ReplicaData& replica) {
  StopAllRoutines();
  DialoguesWindows->SetActive(true);
  StartRoutine(TypeReplica(replica));
}

// Takes a copy, since the routine still reads the replica after ShowReplica has returned.
Routine DialoguesView::TypeReplica(ReplicaData replica) {
  Routine typing = Type(TextTitle, replica.Text, DeltaTime);
  co_await typing;
  for (int i = 0; i < std::ssize(ChoicesView); ++i) {
    // With two answers and three buttons, the third button is hidden.
    const bool isUsed = i < std::ssize(replica.Choices);
    ChoicesView[i]->Object().SetActive(isUsed);
    if (isUsed) {
      // Answers start at 0, 0.5 and 1 seconds, so they appear one after another but may be typed
      // at the same time.
      ChoicesView[i]->SetChoiceAnswer(replica.GetChoice(i), DeltaTime, i * kChoiceInterval);
    }
  }
}

}  // namespace ringfall::lobby
