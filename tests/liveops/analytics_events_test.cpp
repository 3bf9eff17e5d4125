/*
 * Sends analytics events and compares the reported JSON word for word, so the names, order and
 * types of the parameters are fixed here. EnterMatch sets up a match, with StillMatch giving
 * constant readings. The last two tests follow events saved when the game is paused: they are sent
 * at a later start if the game was killed, and dropped if play went on, the event had already
 * ended or the stored text is unusable.
 */
#include "liveops/analytics/analytics_events.h"

#include "game/characters/registry/characters_storage.h"
#include "game/hud/perfomance/battle_perfomance.h"
#include "game/modes/round/game_round.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/scenes.h"
#include "liveops/analytics/battle_finish_pause.h"
#include "services/plugins/ads/ads.h"
#include "services/plugins/ads/house_adverts.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "testing/shared_services_test.h"

namespace ringfall::liveops {
namespace {

using namespace std::chrono_literals;
using core::ESceneType;
using Events = std::vector<std::string>;

// A match with 94.5 seconds left.
struct StillMatch final : game::IGameRoundController, game::IBattlePerfomanceController, Listener {
  bool RoundInProgress() const override { return true; }
  EGameMode CurrentGameMode() const override { return EGameMode::Survival; }
  // Comes out as duration 94 in the finish events, with the fraction dropped.
  float GetTimePassed() const override { return 94.5f; }
  int GetAverageFps() const override { return 29; }
  int GetMinFps() const override { return 20; }
  int GetAveragePing() const override { return 40; }
  int GetMaxPing() const override { return 90; }

  void Initialize(EGameMode) override {}
  void AddOnComplete(Delegate<>) override {}
  void SetTimeAnimationLevels(std::vector<float>) override {}
  void SetTimeSoundsLevels(std::vector<float>) override {}
  void GameOver() override {}
  void BinderInitialize(core::BinderRef<game::EGameRoundLogicUnit>) override {}
  void CustomUpdate(float) override {}
  void OnApplicationPause(bool) override {}
  void Dispose() override {}
  void StartPerfomanceCounting() override {}
  void StopPerfomanceCounting() override {}
};

class AnalyticsCatalogue : public SharedServicesTest {
 protected:
  // Looked up at each call, because a reference kept over Restart might belong to the old run.
  static IAnalyticsEvents& Analytics() { return *Get<IAnalyticsEvents>(); }

  void EnterMatch() {
    // _match is passed twice, once for the round and once for performance. It is a member of the
    // fixture, so it stays alive while a test's analytics read from it.
    Analytics().InitializeGame([] { return true; }, _match, _match, _characters);
    Analytics().SetCurrentScene(ESceneType::Game);
    Analytics().SetBattleData("Room1", EGameMode::Survival);
  }

  StillMatch _match;
  game::CharactersStorage _characters;
};

TEST_F(AnalyticsCatalogue, EventsCarryTheirParametersInOrder) {
  using enum ESoftCurrencyCategory;
  Analytics().SendEventSoftCurrency(BuyItem, "Pilot", ESoftCurrencyScreen::Shop, -500);
  // An empty item leaves item_id out altogether, rather than sending it as empty text.
  Analytics().SendEventSoftCurrency(Reward, "", ESoftCurrencyScreen::BattleResults, 60);
  Analytics().SendEventCustomVideo(EVideoAdsWatchPlacement::MainScreen, true);
  Analytics().SendEventOfferwallClick(true, 2, 300);
  Analytics().SendEventDailyChallenge(EDailyChallengeResult::Finish, "A", {"A", "B"});

  EXPECT_EQ(Reported("soft_currency"),
            (Events{R"({"category":"buy_item","screen":"shop","value":-500,"item_id":"Pilot"})",
                    R"({"category":"reward","screen":"battle_results","value":60})"}));
  // This flag goes out as the text True, while the offerwall's is a JSON boolean; the missions
  // list is JSON packed into a string.
  EXPECT_EQ(Reported("custom_video_watch"),
            Events{R"({"placement":"main_screen","click_download":"True"})"});
  EXPECT_EQ(Reported("offerwall_click"),
            Events{R"({"click_result":true,"app_number_launch":2,"app_total_time":300})"});
  EXPECT_EQ(Reported("day_challenge"),
            Events{R"({"result":"finish","name_challenge":"A","missions_list":"[\"A\",\"B\"]"})"});
}

TEST_F(AnalyticsCatalogue, OnlySettingsThatReallyDifferAreSentAndOnlyOnce) {
  auto& settings = Analytics().AnalyticsChangeSettingsController();
  Analytics().SetCurrentScene(ESceneType::Base);
  settings.ChangeMusicVolume(0.5f, 0.7f);
  // The later call for the same setting shows no difference and cancels the first, so the send
  // that follows reports nothing.
  settings.ChangeMusicVolume(0.5f, 0.5f);
  Analytics().SendEventChangeSettings();

  settings.ChangeQualitySettings(std::nullopt, "High");
  settings.ChangeSoundVolume(0.5f, 1);
  settings.ChangeNickname("a", "b");
  Analytics().SendEventChangeSettings();
  Analytics().SendEventChangeSettings();
  EXPECT_EQ(
      Reported("change_settings"),
      Events{R"({"old_name":"a","new_name":"b","sound_volume":true,)"
             R"("old_quality_settings":null,"new_quality_settings":"High","source":"Base"})"});
}

TEST_F(AnalyticsCatalogue, EachMatchReportsItsEndAndItsTroubleOnce) {
  const auto finishTwice = [] {
    for (int twice = 0; twice < 2; ++twice) {
      Analytics().SendEventBattleFinish(EBattleFinishReason::Normal, EBattleFinishPlayerResult::Win,
                                        120, 1);
      Analytics().SendEventTechProblems(ETechProblemsId::FpsLag, 12);
    }
    Analytics().Dispose();
  };
  EnterMatch();
  Analytics().AnalyticsBattleStartController().SetAutoRestart(true);
  Analytics().SendEventBattleStart();
  auto& record = Analytics().AnalyticsBattleFinishController();
  record.SetBalance(5, 3);
  record.AddUseWeaponShot("Uzi", 5);
  record.AddUseWeaponDamage("Uzi", 40);
  record.AddMapOpen(2);
  record.SetGameStage(EStageGameType::Airport);
  finishTwice();
  finishTwice();

  EXPECT_EQ(Reported("battle_start"),
            Events{R"({"battle_id":"Room1","skin_spawns":"TrainingSoldier","map":"GameOne",)"
                   R"("current_mode":"Survival","auto":true})"});
  // The start event names the map GameOne and this one game_1. Balance, map use and weapons are
  // JSON texts within the JSON, hence the escaped quotes.
  EXPECT_EQ(Reported("battle_finish"),
            Events{R"({"battle_id":"Room1","skin_spawns":"TrainingSoldier","games_count":0,)"
                   R"("duration":94,"finish_reason":"normal","map":"game_1","player_result":"win",)"
                   R"("soft_reward":120,"rank":1,"avg_fps":29,"avg_ping":40,"max_ping":90,)"
                   R"("current_mode":"Survival",)"
                   R"("player_balance":"{\"count_bots\":0,\"count_players\":1}","count_loot":0,)"
                   R"("mini_map":"{\"use_count\":2,\"zoom_in_count\":0,\"zoom_out_count\":0}",)"
                   R"("use_weapons":"{\"Uzi\":{\"shots\":5,\"damage\":40}}",)"
                   R"("stage_game":"prep_takeof","use_manual_landing":false,"ads_watch":false})"});
  // Four calls leave two events: repeats within a round are dropped, and Dispose lets the next
  // round report again.
  EXPECT_EQ(Reported("tech_problems").size(), 2u);
}

TEST_F(AnalyticsCatalogue, AKillInTheBackgroundIsReportedAtTheNextStart) {
  // Pauses the match during an advert, then either resumes or stays paused, and restarts as if the
  // game had been killed. The second restart shows that a pending event is not sent twice.
  const auto leave = [this](bool comesBack, std::chrono::seconds restartAfter) {
    EnterMatch();
    Get<services::IAds>()->ShowRewarded(nullptr);
    _game->Engine().SetPaused(true);
    _game->Engine().SetPaused(!comesBack);
    Restart(restartAfter);
    Restart(1h);
    return Reported("battle_finish").size();
  };
  EXPECT_EQ(leave(true, 1h), 0u);
  // A restart 5 seconds after the pause reports nothing; 6 seconds are enough.
  EXPECT_EQ(leave(false, 5s), 0u);
  ASSERT_EQ(leave(false, 6s), 1u);
  EXPECT_NE(Reported("battle_finish")[0].find(R"("duration":94,"finish_reason":"close_game")"),
            std::string::npos);
  EXPECT_EQ(Reported("video_ads_watch"),
            Events{R"({"placement":"battle_result","result":"failed"})"});
}

TEST_F(AnalyticsCatalogue, WhatEndedInTheBackgroundOrWasNeverWrittenIsNotSentLater) {
  using Pause = AnalyticsBattleFinishPauseController;
  EnterMatch();
  Analytics().SendEventBattleFinish(EBattleFinishReason::Normal, EBattleFinishPlayerResult::Win, 0,
                                    1);
  Get<services::IAds>()->ShowRewarded({this, [](services::EShowResult) {}});
  _game->Engine().SetPaused(true);
  // The advert ends while the game is paused, so what was saved at the pause must be discarded and
  // not sent after the restart.
  Scenes::Current().FindObject("HouseAdvert")->Require<services::HouseAdvert>().Skip();
  _game->Engine().SetPaused(false);
  Restart(1h);
  EXPECT_TRUE(Reported("video_ads_watch").empty());

  // A moment of long ago whose event is missing, and one whose event cannot be read.
  const auto prefs = Get<services::IPlayerPrefsSecure>();
  // The battle time has no event beside it, and the advert's text is cut off. Neither is sent, and
  // the keys are removed so that later starts do not meet them again.
  prefs->SetString(Pause::PlayerPrefsBattleFinishPauseTimeKey, "1000");
  prefs->SetString(Pause::PlayerPrefsAdsWatchPauseTimeKey, "1000");
  prefs->SetString(Pause::PlayerPrefsAdsWatchKey, "{\"placement\":");
  Restart(1h);
  EXPECT_TRUE(Reported("video_ads_watch").empty());
  EXPECT_EQ(Reported("battle_finish").size(), 1u);
  for (const auto key : {Pause::PlayerPrefsBattleFinishPauseTimeKey, Pause::PlayerPrefsAdsWatchKey,
                         Pause::PlayerPrefsAdsWatchPauseTimeKey}) {
    EXPECT_FALSE(Get<services::IPlayerPrefsSecure>()->HasKey(key)) << key;
  }
}

}  // namespace
}  // namespace ringfall::liveops
