/*
 * Declares the logic of the lobby's tab bar and the events it shares with the view. Presses come
 * in as SelectButtonPressed and CommingSoonPressed, and SelectButton goes back with the window
 * whose tab is to be marked.
 */
#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"
#include "lobby/lobby_windows/lobby_window_type.h"

namespace ringfall::core {
class IAudioController;
class IMessageBox;
}  // namespace ringfall::core
namespace ringfall::liveops {
class IABTestLobbyShopFirstTab;
}
namespace ringfall::services {
class ITranslator;
}

namespace ringfall::lobby {

// SelectButtonPressed and SelectButton both carry an ELobbyWindowType; the other three carry
// nothing.
KESTREL_ENUM(ELobbyWindowsLogicUnit, SelectButtonPressed, SelectButton, CommingSoonPressed, Open,
             Close);

// The lobby's tab bar.
class ILobbyWindowsController : public core::ILogic<ELobbyWindowsLogicUnit>, public core::IWindow {
 public:
  // The same as a press of that window's tab.
  virtual void SelectWindow(ELobbyWindowType windowType) = 0;
};

// Stores no selected window of its own. Its public calls use the binder, so BinderInitialize must
// come before them.
class LobbyWindowsController final : public ILobbyWindowsController, public Listener {
 public:
  // Both are keys handed to the translator, so their spelling must match its entries.
  static constexpr const char* CommingSoonMessageCaptionKey = "WARNING";
  static constexpr const char* CommingSoonMessageTextKey = "COMMING_SOON";

  using Inject = Needs<ILobbyWindowFsm, core::IAudioController, core::IMessageBox,
                       services::ITranslator, liveops::IABTestLobbyShopFirstTab>;
  LobbyWindowsController(std::shared_ptr<ILobbyWindowFsm> windowFsm,
                         std::shared_ptr<core::IAudioController> audio,
                         std::shared_ptr<core::IMessageBox> messageBox,
                         std::shared_ptr<services::ITranslator> translator,
                         std::shared_ptr<liveops::IABTestLobbyShopFirstTab> firstTabTest);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void SelectWindow(ELobbyWindowType windowType) override;
  // Show and Close change only the bar's visibility; the window machine is not told.
  void Show() override { _binder->InvokeEvent(LogicUnit::Open); }
  void Close() override { _binder->InvokeEvent(LogicUnit::Close); }

 private:
  void FollowWindow(ELobbyWindowType current);
  void AnnounceComingSoon();

  std::shared_ptr<ILobbyWindowFsm> _windowFsm;
  std::shared_ptr<core::IAudioController> _audio;
  std::shared_ptr<core::IMessageBox> _messageBox;
  std::shared_ptr<services::ITranslator> _translator;
  // Asked only when ShopSkins is selected.
  std::shared_ptr<liveops::IABTestLobbyShopFirstTab> _firstTabTest;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
