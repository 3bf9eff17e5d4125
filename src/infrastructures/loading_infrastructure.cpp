/*
 * Runs the loading scene, which either goes on behind a progress bar or takes the player back into
 * a match. Initialization decides by asking whether restart data is stored. With data, control
 * passes through callbacks: ConnectToBestServer leads to Rejoin, JoinOrCreateRoom leads to
 * FinishRejoin, and that opens the next scene. The stored request is the state these steps share,
 * and FinishRejoin removes it.
 */
#include "infrastructures/loading_infrastructure.h"

#include "core/config/configs_provider.h"
#include "core/profile/restart_game_data.h"
#include "core/profile/shared_data.h"
#include "core/progress_bar/progress_bar_view.h"
#include "kestrel/scene/scenes.h"
#include "liveops/ab_tests/landing_area_time.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/analytics/battle_finish.h"
#include "liveops/analytics/battle_start.h"
#include "services/network/connection/auto_connector.h"
#include "services/network/rooms/matchmaking.h"
#include "services/network/rooms/matchmaking_rules.h"

namespace ringfall::core {

void LoadingInfrastructure::Initialization() {
  const auto& storage = Scenes::Current().Require<LoadingSoloBehaviorStorage>();
  const auto progressBar =
      std::make_shared<SceneLoadProgressBarController<ESceneType>>(Get<INavigation>());
  // Bound as an instance so that the container, the view and the mediator all deal with the same
  // progress bar object.
  _container.BindInstance<ISceneLoadProgressBarController>(progressBar);
  _container.Bind<services::IAutoConnector, services::AutoConnector>();
  BinderExtension::Bind(progressBar, storage.ProgressBarControllerView);

  const auto autoConnector = Get<services::IAutoConnector>();
  const bool isRestart = Get<ISharedRestartGameDataController>()->HasData();
  ReportToAnalytics(isRestart);
  if (isRestart) {
    autoConnector->ConnectToBestServer(services::PlayableRegions(),
                                       {this, &LoadingInfrastructure::Rejoin});
  } else {
    progressBar->Initialization();
  }
  KestrelEventMediator->Register(autoConnector);
  KestrelEventMediator->Register(progressBar);
}

void LoadingInfrastructure::ReportToAnalytics(bool isRestart) {
  const auto analytics = Get<liveops::IAnalyticsEvents>();
  analytics->SetCurrentScene(ESceneType::Loading);
  analytics->AnalyticsBattleFinishController().SetGameStage(liveops::EStageGameType::Load);
  analytics->AnalyticsBattleStartController().SetAutoRestart(isRestart);
}

// Runs as the connection callback set when HasData was true, and value() relies on the request
// still being stored. Any mode but Deathmatch takes the Survival limit. The same maxPlayers goes
// to the room and to the search filter, so the two agree.
void LoadingInfrastructure::Rejoin() {
  const SharedRestartGameData request = Get<ISharedRestartGameDataController>()->GetData().value();
  const int maxPlayers = Get<IMainConfig>()->GetIntegerValue(
      request.GameMode == EGameMode::Deathmatch ? EConfigProperty::MaxCharactersCountInDeathmatch
                                                : EConfigProperty::MaxCharactersCountInSurvival);
  Get<services::INetworkMatchmaking<EGameMode>>()->JoinOrCreateRoom(
      request.MapKey, maxPlayers, request.GameMode,
      Get<services::IMatchmakingRules>()->GetSqlFilter(request.GameMode, maxPlayers),
      Get<SharedData>()->PlayerDangerInternal, Get<liveops::IABTestLandingAreaTime>()->GroupId(),
      {this, &LoadingInfrastructure::FinishRejoin});
}

void LoadingInfrastructure::FinishRejoin(bool isInRoom) {
  // The request is dropped before the result is looked at, so after a failed join the player lands
  // in the Base scene and the next loading does not try the same rejoin again.
  Get<ISharedRestartGameDataController>()->RemoveData();
  if (isInRoom) {
    Get<INavigation>()->LoadSceneAsync(ESceneType::Game);
  } else {
    Get<INavigation>()->LoadScene(ESceneType::Base);
  }
}

}  // namespace ringfall::core
