/*
 * Takes the player out of a match, from the button press through a question to the exit event.
 * RequestExitGame asks, and OnAnswer reports a yes to analytics and then calls ExitGame. Quitting
 * the application skips the question and the event, and just sends the report.
 */
#include "game/modes/exit/game_scene_logic.h"

#include "core/message_box/message_box.h"
#include "game/hud/input/input_controller.h"
#include "liveops/analytics/analytics_events.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::game {

GameSceneLogic::GameSceneLogic(std::shared_ptr<core::IMessageBox> messageBox,
                               std::shared_ptr<IInputController> inputController,
                               std::shared_ptr<services::ITranslator> translator,
                               std::shared_ptr<liveops::IAnalyticsEvents> analyticsEvents)
    : _messageBox(std::move(messageBox)),
      _inputController(std::move(inputController)),
      _translator(std::move(translator)),
      _analyticsEvents(std::move(analyticsEvents)) {
  // Creating this object already captures the cursor; ExitGame releases it again.
  _inputController->SetCursorLockState(true);
}

void GameSceneLogic::RequestExitGame() {
  // The choice comes back through OnAnswer, where a refusal changes nothing and the match goes on.
  _messageBox->ShowRequestMessage(
      _translator->Get("WARNING"), _translator->Get("QUESTION_LEAVE_ROOM"),
      {this, &GameSceneLogic::OnAnswer}, _translator->Get("OK"), _translator->Get("CANCEL"));
}

void GameSceneLogic::ExitGame() {
  _inputController->SetCursorLockState(false);
  _inputController->SetInputLockState(true);
  // Raised last, so listeners find the cursor free and the input locked.
  OnExit.RaiseOnce();
}

void GameSceneLogic::BinderInitialize(core::BinderRef<EGameSceneLogicUnit> binder) {
  binder->AddListenerObject(EGameSceneLogicUnit::ExitButtonPress, this,
                            &GameSceneLogic::RequestExitGame);
}

void GameSceneLogic::OnApplicationQuit() {
  SendAnalyticsBattleFinish(liveops::EBattleFinishReason::CloseGame);
}

void GameSceneLogic::OnAnswer(bool isLeaving) {
  if (isLeaving) {
    // Sent before ExitGame, whose listeners dispose of the round and hide the HUD.
    SendAnalyticsBattleFinish(liveops::EBattleFinishReason::Leave);
    ExitGame();
  }
}

void GameSceneLogic::SendAnalyticsBattleFinish(liveops::EBattleFinishReason finishReason) {
  // Leaving and closing the game both count as having no result; the reason alone tells them
  // apart.
  _analyticsEvents->SendEventBattleFinish(finishReason,
                                          liveops::EBattleFinishPlayerResult::NoResult, 0, 0);
}

}  // namespace ringfall::game
