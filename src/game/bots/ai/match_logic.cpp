/*
 * Drives a bot with two machines that run side by side, one for moving and one for aiming. A state
 * raises its decision on the AI model, and the listeners here advance the matching machine, so
 * states never switch a machine themselves. Machines are updated only for a live bot that is
 * local. Halt idles both when the bot dies, and a derived logic has to start them again.
 */
#include "game/bots/ai/match_logic.h"

#include "game/bots/bot.h"
#include "game/characters/model/character_model.h"

namespace ringfall::game {

using enum EBotAiState;

AbstractBotAiLogic::AbstractBotAiLogic(Handle<IBot> bot,
                                       std::shared_ptr<ICharactersStorage> charactersStorage,
                                       const ISpawnPointProvider& goals,
                                       std::shared_ptr<core::IKestrelAPI> kestrelAPI,
                                       EBotAiState firstMoveState, EBotAiState firstAimState)
    : _bot(std::move(bot)),
      _aiModel(_bot->AiModel()),
      _findMoveTargetBehavior(std::make_shared<BotFindMoveTargetBehavior>(goals)),
      _moveState(std::make_unique<BotAiMoveState>(_bot, _findMoveTargetBehavior)),
      _moveFsm(firstMoveState),
      _aimFsm(firstAimState),
      _stopState(_bot, _findMoveTargetBehavior),
      _findTargetState(_bot, std::move(charactersStorage), kestrelAPI),
      _attackTargetState(_bot, kestrelAPI) {
  _moveFsm.AddState(Nothing, nullptr);
  // The pointer is looked up on each update, so a derived logic can replace _moveState without
  // registering Moving again.
  _moveFsm.AddState(Moving, {this, [this](float time) { _moveState->CustomUpdate(time); }});
  _moveFsm.AddState(Stopping, {this, [this](float time) { _stopState.CustomUpdate(time); }});
  _aimFsm.AddState(Nothing, nullptr);
  _aimFsm.AddState(FindsTarget,
                   {this, [this](float time) { _findTargetState.CustomUpdate(time); }});
  _aimFsm.AddState(AttacksTarget,
                   {this, [this](float time) { _attackTargetState.CustomUpdate(time); }});

  _bot->OnDie.Add(this, &AbstractBotAiLogic::Halt);
  _bot->OnChangeLocal.Add(this, &AbstractBotAiLogic::ResumeAttack);
  _aiModel->OnChangeMoveAiState.Add(this, &AbstractBotAiLogic::OnChangeMoveAiState);
  _aiModel->OnChangeAimAiState.Add(this, &AbstractBotAiLogic::OnChangeAimAiState);
}

void AbstractBotAiLogic::CustomUpdate(float deltaTime) {
  if (_bot->IsLocal() && _bot->Model()->IsLive()) {
    _moveFsm.CustomUpdate(deltaTime);
    _aimFsm.CustomUpdate(deltaTime);
  }
}

void AbstractBotAiLogic::Dispose() {
  // Nothing here listens to OnSpawn, but a derived logic may, and this takes its listener off too.
  _bot->OnSpawn.RemoveAll(this);
  _bot->OnDie.RemoveAll(this);
  _bot->OnChangeLocal.RemoveAll(this);
  _aiModel->OnChangeMoveAiState.RemoveAll(this);
  _aiModel->OnChangeAimAiState.RemoveAll(this);
}

void AbstractBotAiLogic::Halt() {
  if (_bot->IsLocal()) {
    // Advanced directly, because OnChangeMoveAiState ignores what is raised while the machine is
    // in FindWeapon, and a dead bot would stay there. The raise that follows stops the walk, and
    // DecideAim idles the aiming machine through its listener.
    _moveFsm.Advance(Nothing);
    _aiModel->RaiseCurrentAiMoveState(Nothing, std::nullopt);
    _aiModel->DecideAim(Nothing, nullptr);
  }
}

// A bot that seeks a weapon walks by raising Moving, and goes on seeking.
void AbstractBotAiLogic::OnChangeMoveAiState(EBotAiState state, std::optional<Vec3>) {
  // FindWeapon is therefore left only by a direct Advance.
  if (_bot->IsLocal() && _moveFsm.CurrentState() != FindWeapon) {
    _moveFsm.Advance(state);
  }
}

void AbstractBotAiLogic::OnChangeAimAiState(EBotAiState state, ICharacter*) {
  if (_bot->IsLocal()) {
    _aimFsm.Advance(state);
  }
}

// Only the attack state gives a target up. Without it a bot that is taken over in a fight would go
// on shooting at the dead, and through walls.
void AbstractBotAiLogic::ResumeAttack(bool isLocal) {
  // The aiming machine ignored decisions while the bot was not local, so it may be in another
  // state than the stored target calls for. Announcing the same target again brings it to
  // AttacksTarget.
  if (isLocal && _aiModel->TargetCharacter()) {
    _aiModel->DecideAim(AttacksTarget, _aiModel->TargetCharacter());
  }
}

}  // namespace ringfall::game
