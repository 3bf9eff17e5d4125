/*
 * Starts a bot moving and searching, and sets both machines going again when it spawns, since its
 * death has idled them.
 */
#include "game/bots/ai/deathmatch_logic.h"

#include "game/bots/bot.h"

namespace ringfall::game {

// The provider is read only while the base is built, which copies the positions out, so no
// reference to it is kept.
BotDeathmatchAiLogic::BotDeathmatchAiLogic(std::shared_ptr<ICharactersStorage> charactersStorage,
                                           std::shared_ptr<ISpawnPointProvider> spawnPointProvider,
                                           std::shared_ptr<core::IKestrelAPI> kestrelAPI,
                                           Handle<IBot> bot)
    : AbstractBotAiLogic(std::move(bot), std::move(charactersStorage), *spawnPointProvider,
                         std::move(kestrelAPI), EBotAiState::Moving, EBotAiState::FindsTarget) {
  _bot->OnSpawn.Add(this, &BotDeathmatchAiLogic::OnSpawn);
}

void BotDeathmatchAiLogic::OnSpawn() {
  if (_bot->IsLocal()) {
    // A draw that finds no goal still starts Moving, whose state goes on drawing while the model
    // has no target position.
    _aiModel->RaiseCurrentAiMoveState(
        EBotAiState::Moving,
        _findMoveTargetBehavior->FindMoveTargetPosition(*_bot, CompleteDistanceToTargetPoint));
    _aiModel->DecideAim(EBotAiState::FindsTarget, _aiModel->TargetCharacter());
  }
}

}  // namespace ringfall::game
