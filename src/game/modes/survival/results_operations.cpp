/*
 * Brings a survival match to its results for the local player. The end can come from the round's
 * completion, from a death that leaves one alive, from a disconnect that leaves one survivor, or
 * from the kill camera after the player's own death. These paths meet in ShowResultsTable,
 * directly or through a fade, and _areResultsShown lets only the first one through. Scoring has
 * its own flag, _isScored, because it happens at the player's death or at the end, whichever comes
 * first.
 */
#include "game/modes/survival/results_operations.h"

#include "core/lifecycle/event_mediator.h"
#include "core/message_box/message_box.h"
#include "core/profile/shared_data.h"
#include "core/screen_fade/screen_fade.h"
#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/characters/registry/characters_storage.h"
#include "game/hud/kill_camera/kill_camera.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/modes/calculators/danger_calculator.h"
#include "game/modes/calculators/rank_calculator.h"
#include "game/modes/calculators/reward_calculator.h"
#include "game/modes/game_window_type.h"
#include "game/modes/results/battle_results.h"
#include "game/modes/results/results_person.h"
#include "game/modes/round/alive_counter.h"
#include "game/modes/round/game_round.h"
#include "game/modes/round/landing_area_round.h"
#include "game/modes/states/match_endings.h"
#include "game/modes/states/player_death.h"
#include "liveops/analytics/analytics_events.h"
#include "services/network/events/event_system.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::game {

using Self = SurvivalResultsOperations;
using services::INetworkEventSystem;

void SurvivalResultsOperations::Initialize(std::shared_ptr<IPlayer> localPlayer) {
  _localPlayer = std::move(localPlayer);
  // Disconnects are watched only once the landing area round is complete; before that, a player
  // who leaves cannot end the match here.
  Get<IGameRoundLandingAreaController>()->AddOnComplete(
      {this, [this] {
         Get<INetworkEventSystem>()->OnPlayerDisconnected.Add(this, &Self::OnPlayerDisconnected);
       }});
  Get<IRewardCalculator>()->Initialize(_localPlayer);
  Get<IBattleResultsController>()->Initialize(_localPlayer);
  Get<IBattleResultsPerson>()->Initialize(_localPlayer);
  Get<IDangerCalculator>()->Initialize(_localPlayer);
  WatchDeaths();
  Get<IGameRoundController>()->AddOnComplete({this, &Self::ShowResultsTableWithFade});
}

// Needs an earlier Initialize, since it goes through _localPlayer.
void SurvivalResultsOperations::Dispose() {
  Get<ICharactersStorage>()->OnAddCharacter.RemoveAll(this);
  Get<INetworkEventSystem>()->OnPlayerDisconnected.RemoveAll(this);
  _localPlayer->Model()->OnDie.RemoveAll(this);
  Get<IBattleResultsController>()->OnClose.RemoveAll(this);
  Get<IDangerCalculator>()->Dispose();
}

void SurvivalResultsOperations::WatchDeaths() {
  const auto characters = Get<ICharactersStorage>();
  // Characters already present are hooked up by hand, and later ones through the event, so that
  // both report their deaths to OtherPlayerDie.
  for (const auto& character : characters->GetCharacters()) {
    OnAddCharacterToCharactersStorage(character);
  }
  characters->OnAddCharacter.Add(this, &Self::OnAddCharacterToCharactersStorage);
  _localPlayer->Model()->OnDie.Add(this, &Self::LocalPlayerOnOnDie);
}

void SurvivalResultsOperations::OnAddCharacterToCharactersStorage(
    const std::shared_ptr<ICharacter>& character) {
  character->OnDie.Add(this, &Self::OtherPlayerDie);
}

// A bot reports its death before the kill is counted, so the end waits for the frame's last call.
void SurvivalResultsOperations::OtherPlayerDie() {
  if (Get<IAliveCounterBehavior>()->CurrentAlive() == 1) {
    Get<core::IKestrelEventMediator>()->OnUpdate.AddOnce({this, &Self::OnLastDeathCounted});
  }
}

void SurvivalResultsOperations::OnLastDeathCounted() {
  // Two deaths in one frame can each have queued a call; this drops whatever is still waiting.
  Get<core::IKestrelEventMediator>()->OnUpdate.RemoveAll(this);
  if (!IsLeftToTheKillCamera()) {
    ShowResultsTableWithFade();
  }
}

// The kill camera of the player's death opens the results after its fade, unless the countdown
// stops first; then the countdown's own ending opens them.
bool SurvivalResultsOperations::IsLeftToTheKillCamera() const {
  return Get<IKillCameraController>()->IsShowing() &&
         Get<IGameRoundController>()->RoundInProgress();
}

void SurvivalResultsOperations::LocalPlayerOnOnDie(EHitType hitType, EDamageType damageType,
                                                   EWeaponType weaponType, int damageOwnerId,
                                                   int weaponId, const std::vector<int>& assists) {
  TakeOutOfPlay(*_container, *_localPlayer, hitType, damageType, weaponType, damageOwnerId,
                weaponId, assists);
  const WeaponDataPtr weapon = KillingWeapon(*_container, damageType, weaponId);
  // The camera calls ShowResultsTable without the fade of ShowResultsTableWithFade, as it has a
  // fade of its own.
  Get<IKillCameraController>()->OnDie(damageOwnerId, damageType, weapon, false,
                                      {this, &Self::ShowResultsTable});
  // Scored at the death and not when the results open, so the rank is worked out while the others
  // are still playing.
  Score();
}

void SurvivalResultsOperations::OnPlayerDisconnected(int disconnectedPlayerId) {
  const auto characters = Get<ICharactersStorage>();
  // The leaver may still be stored and alive, so the id is left out of the count. Of two live
  // characters one leaves and 1 remains, which ends the match; of three, 2 remain and it goes on.
  const auto isSurvivor = [&](const std::shared_ptr<ICharacter>& character) {
    return character->Id() != disconnectedPlayerId && character->Model()->IsLive();
  };
  if (disconnectedPlayerId == _localPlayer->Id() ||
      std::ranges::count_if(characters->GetCharacters(), isSurvivor) != 1) {
    return;
  }
  // Only the master client closes the room, so the clients do not all try to.
  if (const auto room = Get<services::INetworkProperties>(); room->LocalPlayerIsMaster()) {
    CloseRoom(*room);
  }
  // The leaver may already be gone from the storage.
  if (const auto leaver = characters->GetCharacterById(disconnectedPlayerId)) {
    leaver->Die();
  }
  if (!IsLeftToTheKillCamera()) {
    ShowResultsTableWithFade();
  }
}

void SurvivalResultsOperations::Score() {
  // exchange returns the old value, so the first call goes on and later ones stop. Without this, a
  // player who dies and then sees the round end would be paid twice.
  if (std::exchange(_isScored, true)) {
    return;
  }
  Get<IBattleResultsController>()->SetRank(Get<IRankCalculator>()->CalculateRank());
  PayReward(*_container);
  CalculateAndSetDanger();
}

void SurvivalResultsOperations::CalculateAndSetDanger() {
  const auto profile = Get<core::SharedData>();
  // Read before the profile is overwritten, or the delta would be 0. A public danger that goes
  // from 40 to 55 is shown as 15.
  const int before = profile->PlayerDangerPublic;
  // Both values are worked out before either field is written, so neither calculation can see a
  // half-updated profile.
  const int internalDanger = Get<IDangerCalculator>()->GetInternalDanger();
  const int publicDanger = Get<IDangerCalculator>()->GetPublicDanger();
  profile->PlayerDangerInternal = internalDanger;
  profile->PlayerDangerPublic = publicDanger;
  profile->Save();
  Get<IBattleResultsController>()->SetDangerDelta(publicDanger - before);
}

// Also after the player's death: the kill camera never calls back once the countdown has stopped.
void SurvivalResultsOperations::ShowResultsTableWithFade() {
  // Only tests the flag. ShowResultsTable sets it when the fade calls back; setting it here would
  // make that call return at once.
  if (_areResultsShown) {
    return;
  }
  // This is the first scoring for a survivor, and does nothing for a player who was scored at
  // death.
  Score();
  Get<IGameWindowFsm>()->Advance(EGameWindowType::NothingWindow);
  Get<core::IMessageBox>()->Close();
  Get<IHudController>()->DeactivateHudRoot();
  Get<core::IScreenFadeController>()->BeginFastFade({this, &Self::ShowResultsTable});
}

void SurvivalResultsOperations::ShowResultsTable() {
  if (std::exchange(_areResultsShown, true)) {
    return;
  }
  // The round may have ended while the kill camera was still showing.
  Get<IKillCameraController>()->StopAndHide();
  Get<liveops::IAnalyticsEvents>()->UnbindGameEvents();
  // Added behind the guard above, so that one closing of the results counts the game once.
  Get<IBattleResultsController>()->OnClose.Add(this, [this] { LeaveResults(*_container); });
  OpenResults(*_container);
  // The delta shown was set by Score, which runs on the death path and on the fade path alike.
  Get<IBattleResultsController>()->ShowDanger();
}

}  // namespace ringfall::game
