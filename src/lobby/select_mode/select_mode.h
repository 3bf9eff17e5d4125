/*
 * Declares the controller of the mode window, its interface and its events. The owner sets the
 * start callback and decides which modes are visible; a press on a mode then reaches that callback
 * through Choose. Going back asks the window state machine for the main menu instead.
 */
#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"
#include "liveops/analytics/analytics_units.h"
#include "lobby/lobby_windows/lobby_window_type.h"
#include "services/network/game_mode.h"

namespace ringfall::core {
class IAudioController;
}
namespace ringfall::liveops {
class IAnalyticsEvents;
}

namespace ringfall::lobby {

// The events ending in Visible go to the view with a bool, and those ending in Press come from it
// with nothing. Show and Close are plain signals to the view.
KESTREL_ENUM(ESelectModeLogicUnit, SetPolygonModeVisible, SetDeathmatchModeVisible,
             SetSurvivalModeVisible, SurvivalButtonPress, DeathmatchButtonPress, PolygonButtonPress,
             CloseButtonPress, Show, Close);

// The window in which the player picks the kind of match. There is one choice for each scene.
class ISelectModeController : public core::ILogic<ESelectModeLogicUnit>, public core::IWindow {
 public:
  // Keeps one callback; a later call replaces it. Set it before a mode can be pressed.
  virtual void SetOnStartGameCallback(Delegate<EGameMode> onStartGame) = 0;
  // Throws for `Nothing`.
  virtual void SetGameModeVisible(EGameMode gameMode, bool isVisible) = 0;
};

class SelectModeController final : public ISelectModeController, public Listener {
 public:
  using Inject = Needs<ILobbyWindowFsm, core::IAudioController, liveops::IAnalyticsEvents>;
  SelectModeController(std::shared_ptr<ILobbyWindowFsm> windowFsm,
                       std::shared_ptr<core::IAudioController> audio,
                       std::shared_ptr<liveops::IAnalyticsEvents> analytics)
      : _windowFsm(std::move(windowFsm)),
        _audio(std::move(audio)),
        _analytics(std::move(analytics)) {}

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void SetOnStartGameCallback(Delegate<EGameMode> onStartGame) override {
    _onStartGame = std::move(onStartGame);
  }
  // Needs the binder to be set, since the change is sent at once and not stored here.
  void SetGameModeVisible(EGameMode gameMode, bool isVisible) override;
  void Show() override { _binder->InvokeEvent(LogicUnit::Show); }
  void Close() override { _binder->InvokeEvent(LogicUnit::Close); }

 private:
  // The mode goes to the start callback and the button to analytics.
  void Choose(EGameMode gameMode, liveops::EUiButton button);
  void GoBack();

  std::shared_ptr<ILobbyWindowFsm> _windowFsm;
  std::shared_ptr<core::IAudioController> _audio;
  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
  Delegate<EGameMode> _onStartGame;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
