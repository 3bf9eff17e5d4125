/*
 * Declares the view of the bots tab, which holds the scene controls and the last count it was
 * told. BinderInitialize dereferences the button handles, so they must be set before it runs.
 */
#pragma once

#include "core/lbv/view.h"
#include "game/bots/panel/bot_manager_ui.h"

namespace kestrel {
class Button;
class Text;
}  // namespace kestrel

namespace ringfall::game {

class BotManagerUiView final : public core::View<EBotManagerUiLogicUnit> {
 public:
  int NumberOfBots() const { return _numberOfBots; }
  void BinderInitialize(core::BinderRef<EBotManagerUiLogicUnit> binder) override;

  Handle<Button> AddBotButton;
  Handle<Button> RemoveBotButton;
  Handle<Button> AddTenBotButton;
  Handle<Button> RemoveTenBotButton;
  Handle<Button> RemoveAllBotsButton;
  Handle<Text> NumberOfBotsText;
  Handle<Text> ButtonsAreLockedText;

 private:
  void SendOnClick(Button& button, EBotManagerUiLogicUnit unit, int count);
  void SetNumberOfBots(int numberOfBots);
  void SetButtonsActiveState(bool isActive);
  void Retranslate();

  std::shared_ptr<services::ITranslator> _translator;
  // Kept apart from the label, so that the text can be rebuilt in another language.
  int _numberOfBots = 0;
};

}  // namespace ringfall::game
