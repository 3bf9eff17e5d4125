/*
 * Declares the two builders that connect the lobby's windows to the match starter. The main menu
 * builder decides at each press whether to start a match directly or to open the mode selection.
 * The selection builder sets which modes are visible and passes the chosen one to the starter.
 * Each is built through its own small interface.
 */
#pragma once

#include "kestrel/support/container.h"
#include "lobby/lobby_windows/lobby_window_type.h"

namespace ringfall::services {
class IGameModeProvider;
}

// The way from the battle button to a match. The modes must be switched on before either is built.
namespace ringfall::lobby {

class IMainMenuController;
class ISelectModeController;
class IStartModeGameController;

class IMainMenuControllerBuilder {
 public:
  virtual ~IMainMenuControllerBuilder() = default;
  virtual void Build() = 0;
};

// The battle button opens the mode selection, unless there is only one mode to choose.
class MainMenuControllerBuilder final : public IMainMenuControllerBuilder, public Listener {
 public:
  using Inject = Needs<IMainMenuController, ILobbyWindowFsm, services::IGameModeProvider,
                       IStartModeGameController>;
  MainMenuControllerBuilder(std::shared_ptr<IMainMenuController> mainMenu,
                            std::shared_ptr<ILobbyWindowFsm> windowFsm,
                            std::shared_ptr<services::IGameModeProvider> modes,
                            std::shared_ptr<IStartModeGameController> starter)
      : _mainMenu(std::move(mainMenu)),
        _windowFsm(std::move(windowFsm)),
        _modes(std::move(modes)),
        _starter(std::move(starter)) {}

  void Build() override;

 private:
  // Runs on the button press, so it sees the modes that are enabled at that moment.
  void StartGame();

  std::shared_ptr<IMainMenuController> _mainMenu;
  // Needed only when the number of enabled modes is not exactly one.
  std::shared_ptr<ILobbyWindowFsm> _windowFsm;
  std::shared_ptr<services::IGameModeProvider> _modes;
  std::shared_ptr<IStartModeGameController> _starter;
};

class ISelectModeControllerBuilder {
 public:
  virtual ~ISelectModeControllerBuilder() = default;
  virtual void Build() = 0;
};

// Does its work in Build and keeps no handler of its own: the window's start callback is bound to
// the starter, so unlike the main menu builder this class is not a Listener.
class SelectModeControllerBuilder final : public ISelectModeControllerBuilder {
 public:
  using Inject =
      Needs<ISelectModeController, IStartModeGameController, services::IGameModeProvider>;
  SelectModeControllerBuilder(std::shared_ptr<ISelectModeController> selectMode,
                              std::shared_ptr<IStartModeGameController> starter,
                              std::shared_ptr<services::IGameModeProvider> modes)
      : _selectMode(std::move(selectMode)),
        _starter(std::move(starter)),
        _modes(std::move(modes)) {}

  // Takes the mode states as they are at the call.
  void Build() override;

 private:
  std::shared_ptr<ISelectModeController> _selectMode;
  // The target of the window's callback; this class does not call it itself.
  std::shared_ptr<IStartModeGameController> _starter;
  std::shared_ptr<services::IGameModeProvider> _modes;
};

}  // namespace ringfall::lobby
