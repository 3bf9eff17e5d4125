/*
 * Runs a timed deathmatch for the local player, from setup through deaths and respawns to the
 * results window. Initialize first binds the mode's own services in the container, because its
 * later steps resolve them from there. After that, callbacks drive the flow: a death leads through
 * the kill camera to a respawn, and the end of the round leads to the rank, the reward and the
 * results. Dispose takes down the mode's services and removes the listeners for death and for
 * closing the results.
 */
#include "game/modes/deathmatch/deathmatch_state.h"

#include "core/config/configs_provider.h"
#include "game/bots/population/deathmatch_controller.h"
#include "game/bots/registry/bot_manager.h"
#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/hud/decals/decal_controller.h"
#include "game/hud/input/match_input_builders.h"
#include "game/hud/kill_camera/kill_camera.h"
#include "game/hud/kill_feed/game_events_binder.h"
#include "game/hud/player_info/player_info.h"
#include "game/hud/radar/radar.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/loot/barrels/barrels_spawner.h"
#include "game/loot/inventory_window/inventory_window.h"
#include "game/modes/builders/walking_camera_builder.h"
#include "game/modes/calculators/rank_calculator.h"
#include "game/modes/calculators/reward_calculator.h"
#include "game/modes/deathmatch/start_items.h"
#include "game/modes/results/battle_results.h"
#include "game/modes/results/results_person.h"
#include "game/modes/round/game_round.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "game/modes/states/match_endings.h"
#include "game/modes/states/player_death.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/analytics/battle_finish.h"
#include "services/network/events/event_system.h"

namespace ringfall::game {
namespace {

using liveops::EStageGameType;
using liveops::IAnalyticsEvents;

// Metres from every character.
constexpr float kSpawnClearance = 10;

}  // namespace

void GameModeStateDeathmatch::Initialize(std::shared_ptr<IPlayer> localPlayer) {
  _localPlayer = std::move(localPlayer);
  BindServices();
  PrepareResults();
  PrepareHud();
  Get<IAnalyticsEvents>()->AnalyticsBattleFinishController().SetGameStage(EStageGameType::Game);
  // Throws when the start table is missing or lists no weapon, which ends Initialize before any
  // bot is created or the round starts.
  Get<IGameStartItems>()->Award(*_localPlayer);
  Get<IInventoryWindow>()->SetInventoryButtonState(false);
  Populate();
  Get<IPlayerInfoController>()->Initialization(_localPlayer->Model(),
                                               _localPlayer->StatisticContainer());
  StartRound();
  Get<IWalkingCameraBuilder>()->Build(
      _localPlayer, Get<ISpawnPointProviderPlayer>()->GetRandomFreeSpawnPoint(kSpawnClearance),
      nullptr);
  // Subscribed once for the whole match: OnFinishKillCamera does not repeat it after a respawn,
  // and Dispose removes it.
  _localPlayer->Model()->OnDie.Add(this, &GameModeStateDeathmatch::PlayerModelOnDie);
  Get<IRadar>()->Show();
}

// Player info is all that this class ticks; the round's clock is not advanced here.
void GameModeStateDeathmatch::CustomUpdate(float deltaTime) {
  Get<IPlayerInfoController>()->CustomUpdate(deltaTime);
}

// Needs a completed Initialize, since it uses the local player and resolves services that
// BindServices put in the container.
void GameModeStateDeathmatch::Dispose() {
  Get<IGameEventsBinder>()->Dispose();
  Get<IPlayerInfoController>()->Dispose();
  Get<IBotDeathmatchController>()->Dispose();
  _localPlayer->Model()->OnDie.RemoveAll(this);
  Get<IBattleResultsController>()->OnClose.RemoveAll(this);
}

// The other methods ask for these interfaces and not for the classes, so giving the mode a
// different implementation is a change here alone.
void GameModeStateDeathmatch::BindServices() {
  _container->Bind<IBotDeathmatchController, BotDeathmatchController>();
  _container->Bind<IInputBuilder, GameInputBuilder>();
  _container->Bind<IGameStartItems, DeathmatchStartItems>();
  _container->Bind<IRankCalculator, RankCalculatorDeathmatch>();
  _container->Bind<IRewardCalculator, RewardCalculatorDeathmatch>();
  _container->Bind<IGameEventsBinder, GameEventsBinder>();
  _container->Bind<IPlayerInfoController, PlayerInfoControllerDeathmatch>();
}

// The results services get the player at the start of the match, so OnTimeUp has only the rank
// left to hand over.
void GameModeStateDeathmatch::PrepareResults() {
  Get<IRewardCalculator>()->Initialize(_localPlayer);
  Get<IBattleResultsController>()->Initialize(_localPlayer);
  Get<IBattleResultsPerson>()->Initialize(_localPlayer);
}

void GameModeStateDeathmatch::Populate() {
  // Each client in the match runs this method, so without the check each would add its own bots
  // and barrels.
  if (Get<services::INetworkEventSystem>()->LocalPlayerIsMaster()) {
    const int size = Get<core::IMainConfig>()->GetIntegerValue(
        core::EConfigProperty::MaxCharactersCountInDeathmatch);
    // Counting starts at 1 to leave one place free of bots: a configured 10 creates 9, while 1, 0
    // or a negative value creates none.
    for (int characters = 1; characters < size; ++characters) {
      Get<IBotManager>()->CreateSpawnDetmatchBot(true);
    }
    Get<IBarrelsSpawner>()->CreateAndSpawnBarrels(kBarrelsCount);
  }
  // Outside the check, so it runs on every client; on the master the bots have been created by
  // then.
  Get<IBotDeathmatchController>()->Initialization();
}

void GameModeStateDeathmatch::PrepareHud() {
  // Binds the view before Initialize passes the model and the statistics to the same controller.
  core::BinderExtension::Bind(Get<IPlayerInfoController>(), _playerInfoView);
  Get<IGameEventsBinder>()->BindEvents();
  const auto labels = Get<IDecalController>();
  labels->SetVisibleHp(false);
  labels->SetVisibleNickname(true);
  // The config flag switches the labels as a whole, so they are shown in debug builds only, with
  // the nickname and without health.
  labels->SetVisible(
      Get<core::IMainConfig>()->GetBooleanValue(core::EConfigProperty::IsDebugBuild));
}

void GameModeStateDeathmatch::StartRound() {
  const auto round = Get<IGameRoundController>();
  // Registered before the round is initialised, so that its completion cannot be missed.
  round->AddOnComplete({this, &GameModeStateDeathmatch::OnTimeUp});
  round->Initialize(EGameMode::Deathmatch);
  // Animation and sounds get the same two thresholds, so both step up at the same moments, with 10
  // and with 5 seconds left.
  round->SetTimeAnimationLevels({TimeAnimationLevelOne, TimeAnimationLevelTwo});
  round->SetTimeSoundsLevels({TimeAnimationLevelOne, TimeAnimationLevelTwo});
}

// Takes the player out of play and hands the killer and the weapon to the kill camera. Nothing
// respawns here: that waits until the camera calls OnFinishKillCamera.
void GameModeStateDeathmatch::PlayerModelOnDie(EHitType hitType, EDamageType damageType,
                                               EWeaponType weaponType, int damageOwnerId,
                                               int weaponId, const std::vector<int>& assists) {
  TakeOutOfPlay(*_container, *_localPlayer, hitType, damageType, weaponType, damageOwnerId,
                weaponId, assists);
  const WeaponDataPtr weapon = KillingWeapon(*_container, damageType, weaponId);
  Get<IKillCameraController>()->OnDie(damageOwnerId, damageType, weapon, true,
                                      {this, &GameModeStateDeathmatch::OnFinishKillCamera});
}

void GameModeStateDeathmatch::OnFinishKillCamera() {
  // The round can end while the kill camera is still running. If the player dies 2 seconds before
  // the end and the camera runs for longer, the player stays out of play and is left to the
  // results that OnTimeUp opens.
  if (!Get<IGameRoundController>()->RoundInProgress()) {
    return;
  }
  ReturnToPlay(*_container, _localPlayer,
               Get<ISpawnPointProviderPlayer>()->GetRandomFreeSpawnPoint(kSpawnClearance), true);
}

void GameModeStateDeathmatch::OnTimeUp() {
  const auto analytics = Get<IAnalyticsEvents>();
  analytics->AnalyticsBattleFinishController().SetGameStage(EStageGameType::GameFinish);
  analytics->UnbindGameEvents();
  // Set before ShowResults, so the results controller already holds the rank when its window
  // opens.
  Get<IBattleResultsController>()->SetRank(Get<IRankCalculator>()->CalculateRank());
  PayReward(*_container);
  ShowResults();
}

void GameModeStateDeathmatch::ShowResults() {
  Get<IHudController>()->DeactivateHudRoot();
  // Added before the window opens, so that a close cannot be missed. The lambda captures `this`,
  // and being registered under `this` lets RemoveAll in Dispose drop it before the object goes
  // away.
  Get<IBattleResultsController>()->OnClose.Add(this, [this] { LeaveResults(*_container); });
  OpenResults(*_container);
}

}  // namespace ringfall::game
