/*
 * Leads a match from its set-up to the next scene. Initialization runs SetUp and sorts its
 * failures; during the set-up WatchEndings attaches the ways out and ReportBattleStart announces
 * the battle. A normal exit goes from the scene logic's OnExit to Leave, through the screen fade,
 * to LoadNextScene, while a failed set-up goes to ReturnToLogin.
 */
#include "infrastructures/game_infrastructure.h"

#include "core/navigation/scene_navigation.h"
#include "core/profile/restart_game_data.h"
#include "core/screen_fade/screen_fade.h"
#include "game/characters/player/player.h"
#include "game/characters/registry/character_events.h"
#include "game/characters/registry/characters_storage.h"
#include "game/hud/perfomance/battle_perfomance.h"
#include "game/modes/builders/disconnect_event_builder.h"
#include "game/modes/exit/game_scene_logic.h"
#include "game/modes/game_window_type.h"
#include "game/modes/results/battle_results.h"
#include "game/modes/round/game_round.h"
#include "game/modes/round/landing_area_round.h"
#include "infrastructures/shared_container.h"
#include "kestrel/support/log.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/counters/game_statistic_storage.h"
#include "liveops/daily_tasks/progress_storage.h"
#include "services/network/connection/connector.h"
#include "services/network/connection/disconnect_observer.h"
#include "services/network/rooms/room_data_provider.h"

namespace ringfall::core {

using namespace game;
using namespace liveops;
using namespace services;

GameInfrastructure::GameInfrastructure(SharedContainer& shared)
    : InfrastructureTemplate(shared), _sharedContainer(shared) {}

// Handlers are tried in the order written, so the one for DamagedFile has to stay ahead of the
// general one, which could otherwise swallow it and send the player to the login.
void GameInfrastructure::Initialization() {
  try {
    SetUp();
  } catch (const DamagedFile&) {
    throw;  // No match can be set up without it: the game halts.
  } catch (const std::exception& failure) {
    ReturnToLogin(failure);
  }
}

// SetUp calls this before StartMode, so the endings are already watched when the mode's state is
// built.
void GameInfrastructure::WatchEndings() {
  Get<IBattleResultsController>()->OnOpen.Add(this, &GameInfrastructure::IgnoreLostConnection);
  Get<IGameSceneLogic>()->OnExit.Add(this, &GameInfrastructure::Leave);
  // The callback leads to the builder that BuildRules has built with the player, so it must not be
  // set before that stage.
  Get<INetworkDiconnectObserver>()->SetDisconnectCallback(
      {Get<IDisconnectEventBuilder>(), &IDisconnectEventBuilder::Disconnect});
}

void GameInfrastructure::ReportBattleStart(const Player& player) {
  const Handle round = Get<IGameRoundController>();
  const Handle waiting = Get<IGameRoundLandingAreaController>();
  // A battle counts as running while either round runs: with the main round idle and the landing
  // area's in progress, the result is true. The handles are captured by value because analytics
  // receives the function and may call it after this method has returned.
  const auto isInProgress = [=] { return round->RoundInProgress() || waiting->RoundInProgress(); };

  const auto perfomance = Get<IBattlePerfomanceController>();
  perfomance->StartPerfomanceCounting();
  const auto analytics = Get<IAnalyticsEvents>();
  analytics->InitializeGame(isInProgress, round, perfomance, Get<ICharactersStorage>());
  analytics->SetCurrentScene(ESceneType::Game);
  analytics->BindGameEvents(player, Get<ICharacterEvents>(), Get<ICharactersStorage>());
  // The room's name is optional, and the fallback keeps a missing one from stopping the report.
  analytics->SetBattleData(Get<INetworkConnector>()->RoomName().value_or(""),
                           Get<INetworkRoomDataProvider<EGameMode>>()->GetGameMode());
  // Sent only after the scene, the events and the battle data are set, so that the event can draw
  // on them.
  analytics->SendEventBattleStart();
  Get<IGameStatisticStorage>()->Increment(EStatisticType::GameStart);
}

// Runs when the results open and again from Leave; clearing the callback twice does no harm.
void GameInfrastructure::IgnoreLostConnection() {
  Get<INetworkDiconnectObserver>()->SetDisconnectCallback(nullptr);
}

void GameInfrastructure::Leave() {
  Get<IGameRoundController>()->GameOver();
  Get<IGameRoundLandingAreaController>()->GameOver();
  // Has to precede the Disconnect below, or the player's own leaving would be answered as a lost
  // connection.
  IgnoreLostConnection();
  Get<INetworkConnector>()->Disconnect();
  Get<IDailyTasksProgressStorage>()->SaveTasks();
  // The scene changes only when the fade calls back, so this object has to outlive the fade.
  Get<IScreenFadeController>()->BeginFastFade({this, &GameInfrastructure::LoadNextScene});
}

// The navigation disposes this root.
void GameInfrastructure::LoadNextScene() {
  // Restart data means another match, reached through the Loading scene; without it the player
  // returns to Base.
  const bool playsAgain = Get<ISharedRestartGameDataController>()->HasData();
  Get<INavigation>()->LoadSceneAsync(playsAgain ? ESceneType::Loading : ESceneType::Base);
}

// The check for the binding comes first and short-circuits, so a call made before BindGameServices
// gives false instead of a failed lookup.
bool GameInfrastructure::MayInterrupt() {
  return _container.Has<game::IGameWindowFsm>() &&
         Get<game::IGameWindowFsm>()->CurrentState() == game::EGameWindowType::BattleResultsWindow;
}

// The navigation has not recorded this root yet, so nothing else would dispose it.
void GameInfrastructure::ReturnToLogin(const std::exception& failure) {
  Log::Error("Exception. Return to lobby. Message: {}\n", failure.what());
  Get<INetworkConnector>()->Disconnect();
  Get<INavigation>()->StopLoadScene();
  // The set-up may have stopped at any step. Disposing before the next load keeps this match's
  // listeners out of the login scene.
  Dispose();
  Get<INavigation>()->LoadSceneAsync(ESceneType::Login);
}

}  // namespace ringfall::core
