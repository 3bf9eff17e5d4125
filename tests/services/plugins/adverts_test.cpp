/*
 * Shows adverts and a video, and checks which events reach the caller and in what order. The
 * listener for adverts, the result callback and the video's callback write to one list, _story, so
 * a single comparison covers them together. Tests pass time by stepping the engine and act as the
 * player through taps.
 */
#include "core/profile/shared_data.h"
#include "kestrel/io/platform.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/support/text.h"
#include "kestrel/ui/ui.h"
#include "services/plugins/ads/ads.h"
#include "services/plugins/video/show_video.h"
#include "testing/shared_services_test.h"

namespace ringfall::services {
namespace {

using Story = std::vector<std::string>;

class Adverts : public SharedServicesTest {
 protected:
  // The hub registers a listener of its own when it opens, so that is waited for.
  Adverts() {
    StepSeconds(5);
    Get<IAds>()->SetOnShowAd({this, [this](bool isOpen) { Tell(isOpen ? "open" : "close"); }});
  }

  void Tell(std::string what) { _story.push_back(std::move(what)); }
  Delegate<EShowResult> Result() {
    return {this, [this](EShowResult result) {
              // When a result arrives the advert no longer counts as showing, although the
              // listener hears "close" only after the result.
              EXPECT_FALSE(Get<IAds>()->IsShowing());
              Tell(EnumName(result));
            }};
  }

  void PlayVideoToItsEnd() {
    ASSERT_TRUE(Get<IShowVideo>()->IsReady());
    Get<IShowVideo>()->Show({this, [this](bool download) { Tell(download ? "store" : "closed"); }});
    // Neither this tap in the middle nor the 15 seconds below end the video: _story stays empty
    // until the caller's next tap.
    Tap(Ui::ScreenSize() / 2.f);
    EXPECT_FALSE(Ui::Current().IsInputEnabled());
    EXPECT_EQ(Get<core::SharedData>()->CountShowCustomVideo, 0);
    StepSeconds(15);
    EXPECT_EQ(_story, Story());
  }

  Story _story;
};

TEST_F(Adverts, ARewardedOneFinishesWhenItsCountdownEnds) {
  ASSERT_TRUE(Get<IAds>()->IsReadyRewarded());
  Get<IAds>()->ShowRewarded(Result());
  // The countdown ends between 4.5 and 5.5 seconds: the advert still shows here, and one second
  // later its three events are complete.
  StepSeconds(4.5f);
  EXPECT_TRUE(Get<IAds>()->IsShowing());
  EXPECT_FALSE(Get<IAds>()->IsReadyRewarded());
  StepSeconds(1);
  EXPECT_EQ(_story, (Story{"open", "Finished", "close"}));
  EXPECT_EQ(Scenes::Current().FindObject("HouseAdvert"), nullptr);
}

TEST_F(Adverts, TheSkipButtonEndsOneWithoutItsReward) {
  Get<IAds>()->ShowRewarded(Result());
  StepSeconds(1);
  Tap(Ui::Current().FindTouchPoint(*Handle(Scenes::Current().FindObject("SkipAdvert"))).value());
  // Runs past the end of the countdown, to show that no "Finished" follows the skip.
  StepSeconds(6);
  EXPECT_EQ(_story, (Story{"open", "Skipped", "close"}));
  EXPECT_TRUE(Get<IAds>()->IsReadyRewarded());
}

TEST_F(Adverts, AnInterstitialAnswersAtOnceAndOthersFailWhileItShows) {
  Get<IAds>()->ShowInterstitial(Result());
  Get<IAds>()->ShowInterstitial(Result());
  Get<IAds>()->ShowRewarded(Result());
  Get<IAds>()->ShowOfferwall(Result());
  // No time is stepped, so the events come from within the calls. By call they are: open Finished
  // close, open Failed close, open Failed close, Failed. A refused offerwall thus sends the
  // listener nothing.
  EXPECT_EQ(Join(_story, " "), "open Finished close open Failed close open Failed close Failed");
}

TEST_F(Adverts, TheVideoLeadsToTheStoreAndIsNeverOfferedAgain) {
  PlayVideoToItsEnd();
  Tap(Ui::ScreenSize() * Vec2(0.9f, 0.8f));
  EXPECT_EQ(_story, Story{"store"});
  EXPECT_EQ(Platform::Current().OpenedLinks(),
            Story{"market://details?id=com.thornvale.mobile&referrer=utm_source%3Dtvmobile"});
  EXPECT_FALSE(Get<IShowVideo>()->IsReady());

  // The video stays unavailable in a new run, so the fact is stored and not just held in memory.
  Restart();
  StepSeconds(1);
  EXPECT_FALSE(Get<IShowVideo>()->IsReady());
}

TEST_F(Adverts, TheVideosCloseButtonOpensNothing) {
  PlayVideoToItsEnd();
  Tap(Ui::ScreenSize() * Vec2(0.06f, 0.94f));
  EXPECT_EQ(_story, Story{"closed"});
  EXPECT_EQ(Platform::Current().OpenedLinks(), Story());
  EXPECT_TRUE(Ui::Current().IsInputEnabled());
}

}  // namespace
}  // namespace ringfall::services
