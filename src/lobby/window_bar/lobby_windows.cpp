/*
 * Turns tab presses into moves of the window machine and tells the view which tab to mark.
 * Presses, calls from outside and the coming-soon buttons all pass through SelectWindow, while
 * changes that the machine reports arrive through FollowWindow; both end in SelectButton.
 */
#include "lobby/window_bar/lobby_windows.h"

#include "core/audio/click.h"
#include "core/message_box/message_box.h"
#include "kestrel/support/text.h"
#include "liveops/ab_tests/lobby_shop_first_tab.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::lobby {

using enum ELobbyWindowsLogicUnit;
using enum ELobbyWindowType;

LobbyWindowsController::LobbyWindowsController(
    std::shared_ptr<ILobbyWindowFsm> windowFsm, std::shared_ptr<core::IAudioController> audio,
    std::shared_ptr<core::IMessageBox> messageBox,
    std::shared_ptr<services::ITranslator> translator,
    std::shared_ptr<liveops::IABTestLobbyShopFirstTab> firstTabTest)
    : _windowFsm(std::move(windowFsm)),
      _audio(std::move(audio)),
      _messageBox(std::move(messageBox)),
      _translator(std::move(translator)),
      _firstTabTest(std::move(firstTabTest)) {
  _windowFsm->OnChangeWindow.Add(this, &LobbyWindowsController::FollowWindow);
}

void LobbyWindowsController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(SelectButtonPressed, this, &LobbyWindowsController::SelectWindow);
  _binder->AddListenerObject(CommingSoonPressed, this, &LobbyWindowsController::AnnounceComingSoon);
}

void LobbyWindowsController::SelectWindow(ELobbyWindowType windowType) {
  // Only ShopSkins is put to the A/B test, which may open a different window.
  _windowFsm->Advance(windowType == ShopSkins ? _firstTabTest->WindowToOpen() : windowType);
  core::PlayClick(*_audio);
  // Carries the tab that was asked for, not the window that the test chose. Raised after Advance,
  // it has the last word over any SelectButton that FollowWindow raised meanwhile.
  _binder->InvokeEvent(SelectButton, windowType);
}

void LobbyWindowsController::FollowWindow(ELobbyWindowType current) {
  // Any window other than ShopSkins marks the MainMenu tab.
  _binder->InvokeEvent(SelectButton, current == ShopSkins ? ShopSkins : MainMenu);
}

void LobbyWindowsController::AnnounceComingSoon() {
  SelectWindow(MainMenu);
  _messageBox->ShowMessage(ToUpper(_translator->Get(CommingSoonMessageCaptionKey)),
                           _translator->Get(CommingSoonMessageTextKey), nullptr,
                           _translator->Get("OK"));
}

}  // namespace ringfall::lobby
