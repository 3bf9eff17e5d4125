/*
 * Declares the logic that leads from a press of the exit button to the OnExit event. Other code
 * can leave through IGameSceneLogic with or without a question, and can listen for the event.
 * GameSceneLogic implements this with the message box, translator, input controller and analytics
 * that its constructor receives.
 */
#pragma once

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"
#include "kestrel/support/container.h"
#include "liveops/analytics/analytics_units.h"

namespace ringfall::core {
class IMessageBox;
}
namespace ringfall::liveops {
class IAnalyticsEvents;
}
namespace ringfall::services {
class ITranslator;
}

namespace ringfall::game {

class IInputController;

// Links the view and the logic: GameSceneLogicView sends this unit and GameSceneLogic listens for
// it.
KESTREL_ENUM(EGameSceneLogicUnit, ExitButtonPress);

// The one way out of a match, unless the connection is lost.
class IGameSceneLogic : public core::ILogic<EGameSceneLogicUnit>,
                        public core::IApplicationQuitListener {
 public:
  // Asks the player first.
  virtual void RequestExitGame() = 0;
  // Leaves at once, without a question and without a battle-finish report, so a direct caller has
  // to send its own if one is wanted.
  virtual void ExitGame() = 0;

  // Each listener hears it once at most.
  Event<> OnExit;
};

class GameSceneLogic final : public IGameSceneLogic, public Listener {
 public:
  using Inject =
      Needs<core::IMessageBox, IInputController, services::ITranslator, liveops::IAnalyticsEvents>;
  GameSceneLogic(std::shared_ptr<core::IMessageBox> messageBox,
                 std::shared_ptr<IInputController> inputController,
                 std::shared_ptr<services::ITranslator> translator,
                 std::shared_ptr<liveops::IAnalyticsEvents> analyticsEvents);

  void RequestExitGame() override;
  void ExitGame() override;
  void BinderInitialize(core::BinderRef<EGameSceneLogicUnit> binder) override;
  // Reports the battle as ended by closing the game, but does not raise OnExit.
  void OnApplicationQuit() override;

 private:
  void OnAnswer(bool isLeaving);
  void SendAnalyticsBattleFinish(liveops::EBattleFinishReason finishReason);

  std::shared_ptr<core::IMessageBox> _messageBox;
  std::shared_ptr<IInputController> _inputController;
  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<liveops::IAnalyticsEvents> _analyticsEvents;
};

}  // namespace ringfall::game
