/*
 * Fills the menu lobby's container and then joins its logic to the views of the scene.
 * BindLobbyServices gathers the bindings from four local helpers and from the audio, match start,
 * menu and live-ops functions; ConnectLobbyViews afterwards pairs interfaces with views from the
 * storage. LobbyInfrastructure calls them in that order before it resolves a service itself. Some
 * interfaces bound here get no view: the avatar showcase, for one, receives its parent object
 * later through Initialize.
 */
#include "infrastructures/lobby_bindings.h"

#include "core/audio/audio_controller.h"
#include "core/message_box/message_box_view.h"
#include "core/pool/pool_wrapper.h"
#include "core/wallet/currency_storage.h"
#include "core/windows/window_controller.h"
#include "infrastructures/liveops_bindings.h"
#include "infrastructures/lobby_storage.h"
#include "infrastructures/menu_bindings.h"
#include "infrastructures/play_bindings.h"
#include "liveops/ab_tests/lobby_shop_first_tab.h"
#include "liveops/ab_tests/lobby_shop_lots.h"
#include "liveops/counters/game_statistic_storage.h"
#include "lobby/lobby_builders/audio_controller_builder.h"
#include "lobby/lobby_builders/match_builders.h"
#include "lobby/lobby_builders/network_ui_builder.h"
#include "lobby/lobby_builders/room_creator_builder.h"
#include "lobby/lobby_builders/window_builders.h"
#include "lobby/lobby_windows/lobby_window_fsm.h"
#include "lobby/map_selector/map_selector_view.h"
#include "lobby/match_start/start_mode_game.h"
#include "lobby/room_creator/room_creator_view.h"
#include "lobby/room_list/room_selector_view.h"
#include "lobby/search_game/search_game_view.h"
#include "lobby/select_mode/select_mode_view.h"
#include "lobby/window_bar/lobby_windows_view.h"
#include "services/network/connection/auto_connector.h"
#include "services/network/game_mode_provider.h"
#include "shop/showcase/avatar_input_view.h"
#include "shop/showcase/lobby_avatar.h"

namespace ringfall::core {
namespace {

using namespace liveops;
using namespace lobby;
using namespace shop;

// For some of these a binding is not enough: the wallet and the statistics are loaded in
// LobbyInfrastructure::LoadData, and the connector is registered with the mediator in
// RegisterUpdates. IMessageBox has a further use, since its presence lets
// InfrastructureTemplate::CustomUpdate show a due progress notice.
void BindScene(Container& container) {
  BindAudio(container);
  container.Bind<IWallet, CurrencyStorage<ECurrencyType>>();
  container.Bind<IPoolWrapper, PoolWrapper>();
  container.Bind<IUiUtility, UiUtility>();
  container.Bind<IMessageBox, MessageBoxController>();
  container.Bind<IGameStatisticStorage, GameStatisticStorage>();
  container.Bind<services::IAutoConnector, services::AutoConnector>();
  container.Bind<services::IGameModeProvider, services::GameModeProvider>();
}

// The registry and the state controller are general templates, keyed here by the lobby's own enums
// for windows and states. The last six lines bind controllers that ConnectLobbyViews pairs with
// views.
void BindWindows(Container& container) {
  container.Bind<ILobbyWindowRegistry, WindowController<ELobbyWindowType>>();
  container.Bind<ILobbyWindowFsm, LobbyWindowFsm>();
  container.Bind<ILobbyStateController, StateController<ELobbyState>>();
  container.Bind<ILobbyWindowsController, LobbyWindowsController>();
  container.Bind<ISelectModeController, SelectModeController>();
  container.Bind<ISearchGameController, SearchGameController>();
  container.Bind<IRoomSelectorController, RoomSelectorController>();
  container.Bind<IRoomCreatorController, RoomCreatorController>();
  container.Bind<IMapSelector, MapSelectorController>();
}

// The landing area test, which LobbyInfrastructure initializes beside these three, is not bound
// here. The loading scene resolves it without a binding of its own too, so it comes with the
// shared services.
void BindShop(Container& container) {
  container.Bind<ISkinAvatarInputController, LobbyAvatarInputController>();
  container.Bind<ILobbyAvatarController, LobbyAvatarController>();
  container.Bind<IABTestLobbyShopFirstTab, ABTestLobbyShopFirstTab>();
  container.Bind<IABTestLobbyShopFirstLots, ABTestLobbyShopFirstLots>();
  container.Bind<IABTestLobbyShopOneAdLot, ABTestLobbyShopOneAdLot>();
}

// LobbyInfrastructure::RunBuilders calls Build on all six, so a new builder needs both a binding
// and a line there. The main menu's builder also runs there but is not bound in this list.
void BindBuilders(Container& container) {
  container.Bind<IWindowControllerBuilder, WindowControllerBuilderLobby>();
  container.Bind<game::IAudioControllerBuilder, AudioControllerBuilder>();
  container.Bind<INetworkUiBuilder, NetworkUiLobbyBuilder>();
  container.Bind<ISelectModeControllerBuilder, SelectModeControllerBuilder>();
  container.Bind<IRoomCreatorControllerBuilder, RoomCreatorControllerBuilder>();
  container.Bind<IWindowFSMBuilder, WindowFSMBuilderLobby>();
}

}  // namespace

void BindLobbyServices(Container& container) {
  BindScene(container);
  BindMatchStart(container);
  BindMenus(container);
  BindMenuLiveOps(container);
  BindWindows(container);
  BindShop(container);
  BindBuilders(container);
}

void ConnectLobbyViews(Container& container, const LobbySoloBehaviourStorage& storage) {
  Connect<IRoomCreatorController>(container, storage.RoomCreatorControllerView);
  Connect<IRoomSelectorController>(container, storage.RoomSelectorControllerView);
  Connect<IMessageBox>(container, storage.MessageBoxControllerView);
  Connect<IMapSelector>(container, storage.MapSelectorControllerView);
  Connect<ILobbyWindowsController>(container, storage.LobbyWindowsView);
  Connect<ISelectModeController>(container, storage.SelectModeView);
  Connect<ISearchGameController>(container, storage.SerachGameView);
  Connect<ISkinAvatarInputController>(container, storage.LobbyAvatarInputView);
  ConnectMenus(container, storage);
  // The storage inherits MenuLiveOpsViews, so it can be passed whole and the function sees just
  // that base part.
  ConnectMenuLiveOps(container, storage);
}

}  // namespace ringfall::core
