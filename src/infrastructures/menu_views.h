#pragma once

#include "kestrel/support/handle.h"

namespace ringfall::lobby {
class DrawBalanceView;
class LobbyPlayerInfoView;
class MainMenuView;
class RankWindowView;
}  // namespace ringfall::lobby

namespace ringfall::shop {
class ItemAwardWindowView;
class SettingsControlsView;
class SettingsGeneralView;
class SettingsLanguageView;
class SettingsServerView;
class SettingsViewFilterView;
class ShopSkinsView;
}  // namespace ringfall::shop

namespace ringfall::core {

// The settings windows that a match has too.
struct SettingsViews {
  Handle<shop::SettingsGeneralView> SettingsGeneralView;
  Handle<shop::SettingsControlsView> SettingsControlsView;
};

// What the hub and the menu scene both show between matches.
struct MenuViews : SettingsViews {
  Handle<shop::SettingsLanguageView> SettingsLanguageView;
  Handle<shop::SettingsServerView> SettingsServerView;
  Handle<shop::SettingsViewFilterView> SettingsViewFilterView;
  Handle<shop::ShopSkinsView> ShopSkinsView;
  Handle<shop::ItemAwardWindowView> ItemAwardWindowView;
  Handle<lobby::MainMenuView> MainMenuView;
  Handle<lobby::RankWindowView> RankWindowView;
  Handle<lobby::LobbyPlayerInfoView> LobbyPlayerInfoView;
  Handle<lobby::DrawBalanceView> DrawBalanceView;
};

}  // namespace ringfall::core
