/*
 * Feeds the player's health, armour, kills and standing to the info panel through binder events.
 * The shared base polls the model and the statistics in each update and sends a value only when it
 * has changed. Each mode fills in InitializeStanding: deathmatch shows a rank that is recalculated
 * on character events, while survival shows a count of the living that it polls. The binder has to
 * be set before Initialization, which sends its first events right away.
 */
#include "game/hud/player_info/player_info.h"

#include "game/characters/model/character_model.h"
#include "game/characters/registry/character_events.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/modes/calculators/rank_calculator.h"
#include "game/modes/round/alive_counter.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::game {
namespace {

using Unit = EPlayerInfoLogicUnit;

}  // namespace

void PlayerInfoControllerBase::Initialization(
    std::shared_ptr<ICharacterModel> model,
    std::shared_ptr<IStatisticContainer> statisticContainer) {
  // The translator goes out before anything can raise Retranslate, which carries no translator of
  // its own.
  _binder->InvokeEvent(Unit::SetTranslator, _translator);
  _translator->OnLanguageChange.Add(this, [this] { _binder->InvokeEvent(Unit::Retranslate); });
  _model = std::move(model);
  _statisticContainer = std::move(statisticContainer);
  // Starting both eased numbers at the model's values keeps the gauges from running up from zero
  // when the panel appears.
  _currentHp.Value = static_cast<float>(_model->Hp());
  _currentArmor.Value = static_cast<float>(_model->Armor());

  _binder->InvokeEvent(Unit::SetNickname, _model->Nickname());
  _binder->InvokeEvent(Unit::SetKilled, _statisticContainer->Kills());
  // Left to the derived class, so whatever it needs has to be ready before Initialization is
  // called.
  InitializeStanding();
  SendArmor();
}

void PlayerInfoControllerBase::CustomUpdate(float deltaTime) {
  // Follow moves the shown number towards the model's and tells whether to send it, so a gauge at
  // rest causes no events.
  if (_currentHp.Follow(_model->Hp(), deltaTime)) {
    SendGauge(Unit::SetHpText, Unit::SetHpBar, _currentHp, _model->MaxHp());
  }
  if (_currentArmor.Follow(_model->Armor(), deltaTime)) {
    SendArmor();
  }
  // Kills are compared with the last number seen here, so the text is rebuilt only when the count
  // changes.
  if (_currentKills != _statisticContainer->Kills()) {
    _currentKills = _statisticContainer->Kills();
    _binder->InvokeEvent(Unit::SetKilled, _currentKills);
  }
}

void PlayerInfoControllerBase::Dispose() {
  // The translator is shared, and its listener captures this controller, so it must not outlive
  // it.
  _translator->OnLanguageChange.RemoveAll(this);
}

void PlayerInfoControllerBase::SendArmor() const {
  SendGauge(Unit::SetArmorText, Unit::SetArmorBar, _currentArmor, _model->MaxArmor());
}

// Sends one number in two forms: 80 out of 160 gives the text 80/160% and a bar filled to 0.5. The
// text is rounded but the bar takes the eased value as it is, so it moves smoothly between whole
// numbers.
void PlayerInfoControllerBase::SendGauge(Unit text, Unit bar, EasedNumber shown, int max) const {
  _binder->InvokeEvent(text, fmt::format("{0}/{1}%", shown.Rounded(), max));
  _binder->InvokeEvent(bar, shown.Value / static_cast<float>(max));
}

PlayerInfoControllerDeathmatch::PlayerInfoControllerDeathmatch(
    std::shared_ptr<IRankCalculator> rankCalculator,
    std::shared_ptr<services::ITranslator> translator,
    std::shared_ptr<ICharacterEvents> characterEvents,
    std::shared_ptr<ICharactersStorage> charactersStorage)
    : PlayerInfoControllerBase(std::move(translator)),
      _rankCalculator(std::move(rankCalculator)),
      _characterEvents(std::move(characterEvents)),
      _charactersStorage(std::move(charactersStorage)) {}

// Switches the panel from the count of the living to the rank. The last call fills in the rank at
// once, since the events only announce later changes.
void PlayerInfoControllerDeathmatch::InitializeStanding() {
  _characterEvents->OnKill.Add(this, &PlayerInfoControllerDeathmatch::UpdateRank);
  _characterEvents->OnCharacterJoin.Add(this, &PlayerInfoControllerDeathmatch::UpdateRank);
  _characterEvents->OnCharacterExit.Add(this, &PlayerInfoControllerDeathmatch::UpdateRank);
  _binder->InvokeEvent(Unit::SetAliveTextState, false);
  _binder->InvokeEvent(Unit::SetRankTextState, true);
  UpdateRank();
}

// Rank and total travel as a pair because a join or an exit can change the total while the rank
// stays the same.
void PlayerInfoControllerDeathmatch::UpdateRank() {
  _binder->InvokeEvent(Unit::SetRank, std::pair(_rankCalculator->CalculateRank(),
                                                _charactersStorage->CharactersCount()));
}

// The base has to be called explicitly, or the language listener would stay behind. The three
// removals match the subscriptions made in InitializeStanding.
void PlayerInfoControllerDeathmatch::Dispose() {
  PlayerInfoControllerBase::Dispose();
  _characterEvents->OnKill.RemoveAll(this);
  _characterEvents->OnCharacterJoin.RemoveAll(this);
  _characterEvents->OnCharacterExit.RemoveAll(this);
}

void PlayerInfoControllerSurvival::InitializeStanding() {
  _binder->InvokeEvent(Unit::SetAliveTextState, true);
  _binder->InvokeEvent(Unit::SetRankTextState, false);
  // Stands until CustomUpdate finds a count that differs from _currentAlive.
  _binder->InvokeEvent(Unit::SetAlive, 1);
}

void PlayerInfoControllerSurvival::CustomUpdate(float deltaTime) {
  // Without this call, health, armour and kills would stop updating in this mode.
  PlayerInfoControllerBase::CustomUpdate(deltaTime);
  if (_currentAlive != _aliveCounterBehavior->CurrentAlive()) {
    _currentAlive = _aliveCounterBehavior->CurrentAlive();
    _binder->InvokeEvent(Unit::SetAlive, _currentAlive);
  }
}

}  // namespace ringfall::game
