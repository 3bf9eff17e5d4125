/*
 * Keeps the moving and the aiming decision in separate fields, so that either can change without
 * the other, and announces shot availability only when it really changes.
 */
#include "game/bots/ai/ai_model.h"

namespace ringfall::game {

void BotAiModel::SetCurrentAiMoveState(EBotAiState botAiState, std::optional<Vec3> position) {
  _moveState = botAiState;
  _targetPosition = position;
}

void BotAiModel::SetCurrentAiAimState(EBotAiState botAiState, ICharacter* character) {
  _aimState = botAiState;
  _targetCharacter.Set(character);
}

void BotAiModel::SetShotAvaialble(bool available) {
  // The exchange stores the new value first, so listeners that ask the model already read it.
  if (std::exchange(_shotAvaialble, available) != available) {
    OnChangeShotAvaialble(available);
  }
}

void BotAiModel::Dispose() {
  OnChangeMoveAiState.Clear();
  OnChangeAimAiState.Clear();
}

}  // namespace ringfall::game
