/*
 * Registers the logic objects behind the settings and menu windows, pairs them with their views,
 * loads their tables and disposes of them. There is one set for matches and one for the menus, and
 * each goes through Bind, Connect, Start and Dispose in that order, with the container carrying
 * the state between steps. The steps count on Resolve giving back the same object each time. The
 * menu set reuses the match set's Connect and Dispose, but shares only BindCommon and StartCommon
 * with its Bind and Start.
 */
#include "infrastructures/menu_bindings.h"

#include "core/message_box/message_box.h"
#include "core/pool/pool_wrapper.h"
#include "core/profile/shared_data.h"
#include "infrastructures/play_bindings.h"
#include "lobby/balance/draw_balance_view.h"
#include "lobby/connection/connection_keeper.h"
#include "lobby/lobby_builders/match_builders.h"
#include "lobby/login/nickname_validator.h"
#include "lobby/main_menu/main_menu_view.h"
#include "lobby/player_info/player_info_view.h"
#include "lobby/rank/rank_window_view.h"
#include "shop/award/item_award_window_view.h"
#include "shop/settings/controls/settings_controls_view.h"
#include "shop/settings/general/settings_general_view.h"
#include "shop/settings/language/settings_language_view.h"
#include "shop/settings/server/settings_server_view.h"
#include "shop/settings/view_filter/settings_view_filter_view.h"
#include "shop/skins_window/shop_skins_view.h"
#include "shop/view_filters/view_filter_setter.h"

namespace ringfall::core {
namespace {

using namespace lobby;
using namespace shop;

// Holds what both sets need. The view filter provider bound here has no table until StartCommon
// runs.
void BindCommon(Container& container) {
  container.Bind<IIconsDataProvider, IconsDataProvider>();
  container.Bind<INicknameValidator, NicknameValidator>();
  container.Bind<ISettingsGeneralController, SettingsGeneralController>();
  container.Bind<ISettingsControlsController, SettingsControlsController>();
  container.Bind<IViewFilterDataProvider, ViewFilterDataProvider>();
}

void StartCommon(Container& container) {
  // The table goes in first, so that whatever initializes later, here or in the two Start
  // functions, can already read the filters.
  container.Resolve<IViewFilterDataProvider>()->LoadData("Jsons/ViewFilter");
  container.Resolve<ISettingsGeneralController>()->Initialize();
}

// The fold over the comma operator visits the services from left to right and skips those that the
// container lacks, so a partly bound container can still be disposed of. Dispose must return void,
// or the two branches of the conditional would not match.
template <class... Services>
void DisposeEach(Container& container) {
  ((container.Has<Services>() ? container.Resolve<Services>()->Dispose() : void()), ...);
}

// Shows the profile as it stands at the time of the call; nothing here follows later changes.
// SharedData is not bound by this set and must already be in the container.
void ShowProfile(Container& container) {
  const auto profile = container.Resolve<SharedData>();
  const auto panel = container.Resolve<ILobbyPlayerInfo>();
  panel->SetNickname(profile->PlayerNickname);
  panel->SetDanger(profile->PlayerDangerPublic);
}

}  // namespace

void BindMatchSettings(Container& container) {
  BindCommon(container);
  container.Bind<IViewFilterSettingsSetter, ViewFilterSettingsSetter>();
}

void ConnectMatchSettings(Container& container, const SettingsViews& views) {
  Connect<ISettingsGeneralController>(container, views.SettingsGeneralView);
  Connect<ISettingsControlsController>(container, views.SettingsControlsView);
}

void StartMatchSettings(Container& container) {
  StartCommon(container);
  // BindMenus does not bind this setter, which is why StartMenus goes to StartCommon directly
  // instead of calling StartMatchSettings.
  container.Resolve<IViewFilterSettingsSetter>()->Initialize();
}

void DisposeMatchSettings(Container& container) {
  DisposeEach<ISettingsGeneralController, ISettingsControlsController>(container);
}

void BindMenus(Container& container) {
  BindCommon(container);
  container.Bind<ISettingsLanguageController, SettingsLanguageController>();
  container.Bind<ISettingsServerController, SettingsServerController>();
  container.Bind<ISettingsViewFilterController, SettingsViewFilterController>();
  container.Bind<IShopSkinsController, ShopSkinsController>();
  container.Bind<IItemAwardWindowController, ItemAwardWindowController>();
  container.Bind<IMainMenuController, MainMenuController>();
  container.Bind<IMainMenuControllerBuilder, MainMenuControllerBuilder>();
  container.Bind<ConnectionKeeper>();
  container.Bind<ILeagueDataProvider, LeagueDataProvider>();
  container.Bind<IRankWindowController, RankWindowController>();
  container.Bind<ILobbyPlayerInfo, LobbyPlayerInfoController>();
}

void ConnectMenus(Container& container, const MenuViews& views) {
  ConnectMatchSettings(container, views);
  Connect<ISettingsLanguageController>(container, views.SettingsLanguageView);
  Connect<ISettingsServerController>(container, views.SettingsServerView);
  Connect<ISettingsViewFilterController>(container, views.SettingsViewFilterView);
  Connect<IShopSkinsController>(container, views.ShopSkinsView);
  Connect<IItemAwardWindowController>(container, views.ItemAwardWindowView);
  Connect<IMainMenuController>(container, views.MainMenuView);
  Connect<IRankWindowController>(container, views.RankWindowView);
  Connect<ILobbyPlayerInfo>(container, views.LobbyPlayerInfoView);
  // Comes last, so that the player panel has its view by the time the nickname and danger are set
  // on it.
  ShowProfile(container);
}

void StartMenus(Container& container, const MenuViews& views,
                std::shared_ptr<ISkinAvatarController> skinPreview) {
  StartCommon(container);
  container.Resolve<ILeagueDataProvider>()->LoadData("Jsons/Leagues");
  container.Resolve<IRankWindowController>()->Initialize();
  container.Resolve<IShopSkinsController>()->Initialize(std::move(skinPreview));
  container.Resolve<ISettingsViewFilterController>()->Initialize();
  // This view has no logic object to connect. It takes the wallet itself, which has to be bound
  // elsewhere before this runs.
  views.DrawBalanceView->Initialize(container.Resolve<IWallet>());
}

void DisposeMenus(Container& container) {
  DisposeMatchSettings(container);
  DisposeEach<ISettingsLanguageController, ISettingsServerController,
              ISettingsViewFilterController>(container);
  DisposeEach<IShopSkinsController, IItemAwardWindowController, IMainMenuController,
              IRankWindowController, ILobbyPlayerInfo>(container);
}

}  // namespace ringfall::core
