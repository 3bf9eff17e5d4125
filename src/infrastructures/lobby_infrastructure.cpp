/*
 * Brings the menu lobby up and takes it down. Initialization is a fixed sequence: bind, connect,
 * enable modes, load data, start the windows, set up the A/B tests, run the builders, and then
 * register for updates. Later steps lean on earlier ones; the live-ops start, for example, needs
 * the wallet and statistics that LoadData reads. The steps add no fields of their own and meet
 * through the container and the scene's storage.
 */
#include "infrastructures/lobby_infrastructure.h"

#include "core/audio/audio_controller.h"
#include "core/wallet/currency_storage.h"
#include "core/windows/window_builders.h"
#include "game/modes/audio/audio_controller_builder.h"
#include "infrastructures/liveops_bindings.h"
#include "infrastructures/lobby_bindings.h"
#include "infrastructures/lobby_storage.h"
#include "infrastructures/menu_bindings.h"
#include "kestrel/scene/scenes.h"
#include "liveops/ab_tests/ab_tests_data_provider.h"
#include "liveops/ab_tests/landing_area_time.h"
#include "liveops/ab_tests/lobby_shop_first_tab.h"
#include "liveops/ab_tests/lobby_shop_lots.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/counters/game_statistic_storage.h"
#include "lobby/connection/connection_keeper.h"
#include "lobby/lobby_builders/match_builders.h"
#include "lobby/lobby_builders/room_creator_builder.h"
#include "lobby/map_selector/map_selector.h"
#include "lobby/room_creator/room_creator.h"
#include "lobby/room_list/room_selector.h"
#include "services/network/connection/auto_connector.h"
#include "services/network/game_mode_provider.h"
#include "services/plugins/localization/translator.h"
#include "shop/settings/server/settings_server.h"
#include "shop/showcase/avatar_input_view.h"
#include "shop/showcase/lobby_avatar.h"

namespace ringfall::core {
namespace {

using namespace liveops;
using namespace lobby;

constexpr int kSoundSources = 20;

}  // namespace

void LobbyInfrastructure::Initialization() {
  const auto& storage = Scenes::Current().Require<Storage>();
  BindLobbyServices(_container);
  ConnectLobbyViews(_container, storage);
  EnableGameModes();
  LoadData();
  Get<IAnalyticsEvents>()->SetCurrentScene(ESceneType::Lobby);
  InitializeWindows(storage);
  InitializeABTests();
  RunBuilders();
  Get<IAnalyticsEvents>()->SendEventUiScreen(EUiScreen::MainMenu);
  RegisterUpdates();
}

// Polygon follows the build: with IsDebugBuild false the provider is told Survival on, Deathmatch
// on, Polygon off. The false is passed explicitly rather than the call being skipped.
void LobbyInfrastructure::EnableGameModes() {
  const auto modes = Get<services::IGameModeProvider>();
  modes->SetGameModeState(EGameMode::Survival, true);
  modes->SetGameModeState(EGameMode::Deathmatch, true);
  modes->SetGameModeState(EGameMode::Polygon,
                          Get<IMainConfig>()->GetBooleanValue(EConfigProperty::IsDebugBuild));
}

// Wallet and statistics must be read before InitializeWindows, which starts the live-ops part that
// relies on them. The two A/B sources are loaded here so that InitializeABTests comes after them.
void LobbyInfrastructure::LoadData() {
  Get<IAudioController>()->Initialize2DAudio("Sounds/Lobby", kSoundSources, "Sounds/Common");
  Get<IWallet>()->Load();
  Get<IGameStatisticStorage>()->Load();
  Get<IABTestsExternalDataProvider>()->LoadData();
  Get<IABTestsInternalDataProvider>()->LoadData("Jsons/ABTests");
}

// The showcase gets its parent object first because StartMenus is handed that showcase.
// StartMenuLiveOps also registers the daily tasks window with the mediator, which is why
// RegisterUpdates does not list it.
void LobbyInfrastructure::InitializeWindows(const Storage& storage) {
  const auto showcase = Get<shop::ILobbyAvatarController>();
  showcase->Initialize(storage.LobbyAvatarControllerParent);
  storage.LobbyAvatarInputView->SetDependencies(Get<IUiUtility>());
  StartMenus(_container, storage, showcase);
  Get<IMapSelector>()->Initialize();
  Get<IRoomSelectorController>()->Initialization();
  StartMenuLiveOps(_container);
}

// The shop has its tiles by now.
void LobbyInfrastructure::InitializeABTests() {
  Get<IABTestLobbyShopFirstTab>()->Initialize();
  Get<IABTestLobbyShopFirstLots>()->Initialize();
  Get<IABTestLandingAreaTime>()->Initialize();
  Get<IABTestLobbyShopOneAdLot>()->Initialize();
}

void LobbyInfrastructure::RunBuilders() {
  Get<IWindowControllerBuilder>()->Build();
  Get<game::IAudioControllerBuilder>()->Build();
  Get<INetworkUiBuilder>()->Build();
  Get<ISelectModeControllerBuilder>()->Build();
  Get<IRoomCreatorControllerBuilder>()->Build();
  Get<IMainMenuControllerBuilder>()->Build();
  Get<IWindowFSMBuilder>()->Build();
}

// Coming last in Initialization, this keeps the mediator from calling these three before the data
// is loaded and the builders have run.
void LobbyInfrastructure::RegisterUpdates() {
  KestrelEventMediator->Register(Get<shop::ISettingsServerController>());
  KestrelEventMediator->Register(Get<services::IAutoConnector>());
  KestrelEventMediator->Register(Get<IRoomSelectorController>());
}

// The scene's services are disposed of first, with the translator after the menus and live ops.
// The base call comes last: it stops the coroutines on the entry object and empties the mediator.
void LobbyInfrastructure::Dispose() {
  DisposeAll<IAudioController, IRoomCreatorController, ILobbyWindowFsm>();
  DisposeAll<game::IAudioControllerBuilder, IABTestsExternalDataProvider>();
  DisposeMenus(_container);
  DisposeMenuLiveOps(_container);
  DisposeAll<services::ITranslator>();
  InfrastructureTemplate::Dispose();
}

}  // namespace ringfall::core
