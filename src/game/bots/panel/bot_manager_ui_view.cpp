/*
 * Turns clicks into binder events and binder events into what the tab shows. The single and the
 * ten buttons share one event per direction and differ only in the number sent with it. The last
 * count is kept here, so a change of language can redraw the label without asking the controller
 * again.
 */
#include "game/bots/panel/bot_manager_ui_view.h"

#include "kestrel/scene/scene_object.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/text.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::game {

namespace {
using Unit = EBotManagerUiLogicUnit;
}  // namespace

void BotManagerUiView::BinderInitialize(core::BinderRef<Unit> binder) {
  using Self = BotManagerUiView;
  _binder = binder;
  _binder->AddListenerObject(Unit::SetNumberOfBots, this, &Self::SetNumberOfBots);
  _binder->AddListenerObject(Unit::SetButtonsActiveState, this, &Self::SetButtonsActiveState);
  _binder->AddListenerObject(Unit::SetTranslator, this,
                             [this](std::shared_ptr<services::ITranslator> translator) {
                               _translator = std::move(translator);
                             });
  _binder->AddListenerObject(Unit::Retranslate, this, &Self::Retranslate);

  SendOnClick(*AddBotButton, Unit::AddBot, 1);
  SendOnClick(*AddTenBotButton, Unit::AddBot, 10);
  SendOnClick(*RemoveBotButton, Unit::RemoveBot, 1);
  SendOnClick(*RemoveTenBotButton, Unit::RemoveBot, 10);
  RemoveAllBotsButton->OnClick.Add(Sender(Unit::RemoveAllBots));
}

// Unit and count are copied into the handler, as it runs long after this call has returned.
// AddTenBotButton, for one, sends AddBot with 10.
void BotManagerUiView::SendOnClick(Button& button, Unit unit, int count) {
  button.OnClick.Add(this, [this, unit, count] { _binder->InvokeEvent(unit, count); });
}

void BotManagerUiView::SetNumberOfBots(int numberOfBots) {
  _numberOfBots = numberOfBots;
  Retranslate();
}

void BotManagerUiView::SetButtonsActiveState(bool isActive) {
  for (const auto& button :
       {AddBotButton, RemoveBotButton, AddTenBotButton, RemoveTenBotButton, RemoveAllBotsButton}) {
    button->SetInteractable(isActive);
  }
  // The notice is the reverse of the buttons: it shows just while they are locked.
  ButtonsAreLockedText->Object().SetActive(!isActive);
}

// Needs the translator, so SetTranslator must come first. With seven bots and an untranslated key
// the label reads "Number of bots :7".
void BotManagerUiView::Retranslate() {
  NumberOfBotsText->SetText(
      fmt::format("{} :{}", _translator->Get("Number of bots"), _numberOfBots));
}

}  // namespace ringfall::game
