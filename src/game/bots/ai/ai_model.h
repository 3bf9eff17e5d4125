#pragma once

#include <optional>

#include "game/bots/ai/watched_character.h"
#include "kestrel/support/enum.h"

namespace ringfall::game {

// Travels as a number in bot records. Nothing belongs to both of a bot's machines, the next three
// to moving, and the last two to aiming.
KESTREL_ENUM(EBotAiState, Nothing, Stopping, Moving, FindWeapon, FindsTarget, AttacksTarget);

// What a bot's AI has decided. Raise announces a decision and stores nothing; Set only stores it.
// A decision to move is stored on every client, the master included, when it has been through the
// room.
class IBotAiModel : public virtual IDisposable {
 public:
  // Null when there is none, or it has left the match.
  virtual ICharacter* TargetCharacter() const = 0;
  virtual const std::optional<Vec3>& TargetPosition() const = 0;
  virtual EBotAiState CurrentAiMoveState() const = 0;
  virtual EBotAiState CurrentAiAimState() const = 0;
  // The line of fire to the target is clear.
  virtual bool ShotAvaialble() const = 0;
  virtual float TargetDipersion() const = 0;

  virtual void SetCurrentAiMoveState(EBotAiState botAiState, std::optional<Vec3> position) = 0;
  virtual void SetCurrentAiAimState(EBotAiState botAiState, ICharacter* character) = 0;
  virtual void SetLockTargetDispersion(float dipersion) = 0;
  // Raises its event on a change.
  virtual void SetShotAvaialble(bool available) = 0;

  void RaiseCurrentAiMoveState(EBotAiState botAiState, std::optional<Vec3> position) {
    OnChangeMoveAiState(botAiState, position);
  }
  void RaiseCurrentAiAimState(EBotAiState botAiState, ICharacter* character) {
    OnChangeAimAiState(botAiState, character);
  }
  void RaiseOnAirdrop(const Vec3& positionStart, const Vec3& positionFinish) {
    OnAirdrop(positionStart, positionFinish);
  }
  // A decision to aim is announced and stored at once.
  void DecideAim(EBotAiState botAiState, ICharacter* character) {
    RaiseCurrentAiAimState(botAiState, character);
    SetCurrentAiAimState(botAiState, character);
  }

  Event<EBotAiState, std::optional<Vec3>> OnChangeMoveAiState;
  Event<EBotAiState, ICharacter*> OnChangeAimAiState;
  // With the jump point and the landing point.
  Event<Vec3, Vec3> OnAirdrop;
  Event<bool> OnChangeShotAvaialble;
};

class BotAiModel final : public IBotAiModel {
 public:
  BotAiModel(EBotAiState moveState, EBotAiState aimState)
      : _moveState(moveState), _aimState(aimState) {}

  ICharacter* TargetCharacter() const override { return _targetCharacter.Get(); }
  const std::optional<Vec3>& TargetPosition() const override { return _targetPosition; }
  EBotAiState CurrentAiMoveState() const override { return _moveState; }
  EBotAiState CurrentAiAimState() const override { return _aimState; }
  bool ShotAvaialble() const override { return _shotAvaialble; }
  float TargetDipersion() const override { return _targetDipersion; }

  void SetCurrentAiMoveState(EBotAiState botAiState, std::optional<Vec3> position) override;
  void SetCurrentAiAimState(EBotAiState botAiState, ICharacter* character) override;
  void SetLockTargetDispersion(float dipersion) override { _targetDipersion = dipersion; }
  void SetShotAvaialble(bool available) override;
  void Dispose() override;

 private:
  EBotAiState _moveState;
  EBotAiState _aimState;
  WatchedCharacter _targetCharacter;
  std::optional<Vec3> _targetPosition;
  bool _shotAvaialble = false;
  float _targetDipersion = 0;
};

}  // namespace ringfall::game
