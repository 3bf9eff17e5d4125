/*
 * Earns, opens and takes the hub's offer with one driver that lives through several launches of
 * the game. Play time and counted matches qualify the player, but the button appears at the next
 * launch, so the tests call PlayEnough first and restart afterwards. The prize and the taken state
 * are checked again after a kill, which shows that they were stored.
 */
#include <fstream>

#include "core/wallet/currency_storage.h"
#include "kestrel/io/platform.h"
#include "kestrel/io/resources.h"
#include "kestrel/render/texture.h"
#include "kestrel/scene/scenes.h"
#include "liveops/counters/game_statistic_storage.h"
#include "liveops/offerwall/offer_window_view.h"
#include "liveops/offerwall/offerwall.h"
#include "lobby/match_start/start_mode_game.h"
#include "testing/survival_match.h"

namespace ringfall::liveops {
namespace {

// Of the shipped offer.
constexpr int kPrize = 150;
constexpr float kPlaySeconds = 300;

class Offer : public testing::Test, public Listener {
 protected:
  Offer() { EnterHub(); }

  void EnterHub() {
    _driver.WaitScene("Base");
    // The offer's answer can come after the scene has opened, and a check for a missing button
    // would pass too early without this second.
    _driver.Wait(1);
  }
  void Relaunch() {
    _driver.Restart();
    EnterHub();
  }
  // The next launch then passes all thresholds.
  void PlayEnough() {
    _driver.Pause(0.1f);
    _driver.Wait(kPlaySeconds);
    for (int match = 0; match < 2; ++match) {
      ServiceOf<IGameStatisticStorage>(_driver)->Increment(EStatisticType::GameStart);
    }
  }
  void SwitchFileHostOff() {
    // Replaces the settings on disk, and the temporary stream closes the file at once. The running
    // game is not told, so a restart has to follow.
    std::ofstream(_driver.Engine().Options().DataFolder / "settings.json")
        << R"({"FileHost": "http://127.0.0.1:1"})";
  }

  drive::Driver _driver;
};

TEST_F(Offer, AppearsAfterEnoughPlayPaysOnceAndStaysTaken) {
  PlayEnough();
  EXPECT_FALSE(_driver.IsVisible("OfferButton"));
  Relaunch();
  _driver.Tap("OfferButton");
  EXPECT_EQ(Scenes::Current().Require<OfferwallWindowView>().OfferImage->Sprite()->Width(), 960);
  _driver.PressKey(EKey::Escape);
  EXPECT_EQ(SoftCurrency(_driver), 0);

  ServiceOf<lobby::IStartModeGameController>(_driver)->StartGame(EGameMode::Deathmatch);
  WaitUntilPlaying(_driver);
  _driver.Tap("Leave");
  _driver.Tap("Buttons/Action");
  EnterHub();
  _driver.Tap("OfferButton");
  _driver.Tap("TakeOffer");
  // Calls the handler directly to press a second time after the offer is taken; the balance below
  // must hold one prize of 150, not 300.
  Scenes::Current().Require<OfferwallWindowView>().SelectButton->OnClick();
  EXPECT_FALSE(_driver.IsVisible("OfferButton") || _driver.IsVisible("TakeOffer"));
  EXPECT_EQ(Platform::Current().OpenedLinks(),
            std::vector<std::string>{"market://details?id=com.thornvale.mobile"});

  _driver.KillAndRestart();
  EnterHub();
  EXPECT_FALSE(_driver.IsVisible("OfferButton"));
  EXPECT_EQ(SoftCurrency(_driver), kPrize);
  EXPECT_EQ(ReportedEvents(_driver, "offerwall_show").size(), 1u);
  EXPECT_EQ(ReportedEvents(_driver, "offerwall_click").size(), 2u);
}

TEST_F(Offer, WithoutTheFileHostTheHubWorksAndShowsNone) {
  // With the thresholds passed, the missing button can be put down to the host.
  PlayEnough();
  SwitchFileHostOff();
  Relaunch();
  EXPECT_FALSE(_driver.IsVisible("OfferButton"));
  EXPECT_TRUE(_driver.IsVisible("DailyTask3"));
  EnterSurvival(_driver);
}

TEST_F(Offer, TheBuiltInListServesWithACachedPictureAndPaysInItsCurrency) {
  PlayEnough();
  // This launch still reaches the host, so the picture is in the cache when the host goes away.
  Relaunch();
  SwitchFileHostOff();
  // Not Relaunch, which would go on into the hub before the built-in list is in place.
  _driver.Restart();
  Clock::Current().ShiftDate(std::chrono::hours(1));
  Resources::AddText("Jsons/Offerwall", R"([{"Id": 0, "Prize": "7", "CurrencyType": "Hard",
      "ImageID": "thornvale-poster", "Title": "Gems", "PackageNameAndroid": "com.gems"}])");
  _driver.WaitScene("Base");
  std::vector<bool> answers;
  ServiceOf<IOfferwallController>(_driver)->SubscribeOfferwallResultState(
      {this, [&](bool hasOffer) { answers.push_back(hasOffer); }});
  EnterHub();
  EXPECT_EQ(answers, std::vector{true});

  _driver.Tap("OfferButton");
  _driver.Tap("TakeOffer");
  EXPECT_EQ(ServiceOf<core::IWallet>(_driver)->GetCurrency(core::ECurrencyType::Hard), 7);
  EXPECT_EQ(SoftCurrency(_driver), 0);
}

}  // namespace
}  // namespace ringfall::liveops
