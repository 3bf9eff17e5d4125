/*
 * Turns enum values into the texts that analytics events carry. Each overload brings the
 * enumerators of its own enum into scope, writes a small table from value to text and hands both
 * to TextOf, which does the lookup. No state is kept between calls. The texts are spelled out by
 * hand, so renaming an enumerator leaves the reported text as it was, while adding one calls for a
 * new row.
 */
#include "liveops/analytics/analytics_units_converter.h"

namespace ringfall::liveops {

std::string AnalyticsUnitsConverter::GetStringValue(ESoftCurrencyCategory value) const {
  using enum ESoftCurrencyCategory;
  // The lookup goes by value and not by position, so the gap in the numbering does no harm:
  // Reward, which is 2, still gives "reward".
  return TextOf(value, {{BuyItem, "buy_item"}, {Reward, "reward"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(ESoftCurrencyScreen value) const {
  using enum ESoftCurrencyScreen;
  return TextOf(value, {{BattleResults, "battle_results"}, {Shop, "shop"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(EVideoAdsWatchPlacement value) const {
  using enum EVideoAdsWatchPlacement;
  return TextOf(value, {{MainScreen, "main_screen"}, {BattleResult, "battle_result"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(services::EShowResult value) const {
  using enum services::EShowResult;
  // This enum comes from the ads service, so a result added there needs a row here as well.
  return TextOf(value, {{Failed, "failed"}, {Skipped, "skipped"}, {Finished, "finished"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(EUiScreen value) const {
  using enum EUiScreen;
  // The "screen_" prefix is part of the reported text only; it can't be derived from the
  // enumerator's name.
  return TextOf(value, {{MainMenu, "screen_main_menu"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(EUiButton value) const {
  using enum EUiButton;
  return TextOf(value, {{StartBattle, "start_battle"},
                        {Survival, "survival"},
                        {Deathmatch, "deathmatch"},
                        {Polygon, "polygon"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(EDailyChallengeResult value) const {
  using enum EDailyChallengeResult;
  return TextOf(value, {{Skip, "skip"}, {Finish, "finish"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(ETechProblemsId value) const {
  using enum ETechProblemsId;
  return TextOf(value, {{FpsLag, "fps_lag"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(EABTestType value) const {
  using enum EABTestType;
  return TextOf(value, {{LandingAreaTimeTest, "landing_area_time_test"},
                        {LobbyShopFirstTabTest, "lobby_shop_first_tab_test"},
                        {LobbyShopFirstLotsTest, "lobby_shop_first_lots_test"},
                        {LobbyShopOneAdLotTest, "lobby_shop_one_ad_lot_test"},
                        {FirstDropItemGoodWeaponTest, "first_drop_item_good_weapon_test"}});
}

}  // namespace ringfall::liveops
