/*
 * Checks the league table, the rewards paid for reaching a league, and the rank dialogue. The hub
 * tests change the profile, restart and read the coins and texts that follow, or walk to the
 * general and answer him. The table tests need no hub: they load hand-written JSON into a provider
 * and look at what is kept after a failed load.
 */
#include "core/providers/resource_provider.h"
#include "drive/walking.h"
#include "lobby/dialogues/dialogue_data.h"
#include "lobby/leagues/league_data_provider.h"
#include "services/plugins/localization/translator.h"
#include "testing/engine_test.h"
#include "testing/menu_test.h"

namespace ringfall::lobby {
namespace {

using Rank = MenuTest;

TEST_F(Rank, LeaguesLeaveNoGapAboveTheStartingRating) {
  const auto leagues = Get<ILeagueDataProvider>();
  EXPECT_EQ(leagues->GetLeagueTypeFromValue(999), ELeagueType::NoLeagueYet);
  // Each league must begin where the one before ended: Bronze covers 1000 to 1099, so the next
  // starts at 1100. The sum is made in 64 bits so that a top league ending at the largest int does
  // not overflow.
  std::int64_t next = 1000;
  for (const LeagueData& league : leagues->GetAllLeaguesData()) {
    EXPECT_EQ(league.LowValue, next);
    EXPECT_EQ(leagues->GetLeagueTypeFromValue(league.LowValue), league.LeagueType);
    EXPECT_EQ(leagues->GetLeagueTypeFromValue(league.HighValue), league.LeagueType);
    next = league.HighValue + std::int64_t{1};
  }
  EXPECT_EQ(TextOf("Bronze/Range"), "1000-1099");
  EXPECT_EQ(TextOf("Royal/Range"), "2000+");
}

TEST_F(Rank, EachLeaguePaysOnceAndSkippedOnesPayTogether) {
  EXPECT_EQ(TextOf("Rating/Value"), "1000");
  EXPECT_FALSE(_driver.IsVisible("AddDanger"));
  Tap({"LeagueReward", "Accept"});
  EXPECT_EQ(Coins(), 100);
  Restart();
  EXPECT_FALSE(_driver.IsVisible("LeagueReward"));

  Profile().PlayerDangerPublic = 1250;
  Profile().Save();
  Restart();
  Tap({"LeagueReward"});
  EXPECT_EQ(TextOf("Content/Caption"), "600");
  // The reward was opened but not accepted, and it is paid all the same: 100 from before plus 600
  // makes 700.
  Restart();
  EXPECT_EQ(Coins(), 700);
  EXPECT_EQ(Profile().MaxLeague, ELeagueType::Gold);
  EXPECT_FALSE(_driver.IsVisible("LeagueReward"));
}

TEST_F(Rank, TheGeneralTypesHisLinesBeforeAnyAnswerCanBeGiven) {
  const auto script = Get<IDialoguesDataProvider>()->GetDialogue(EDialogType::Rank);
  drive::WalkTo(_driver, "Rank");
  const float pitch = Eye().LocalEulerAngles().x;
  _driver.Wait(2);
  const std::string begun = TextOf("Replica");
  // After two seconds the line is partly typed: not empty, not complete, but a true beginning of
  // the script's text.
  EXPECT_TRUE(!begun.empty() && begun != script->Texts[0] && script->Texts[0].starts_with(begun));
  EXPECT_FALSE(_driver.IsPressable("Answer1"));

  _driver.Wait(6);
  Tap({"Answer1"});
  _driver.Wait(8);
  EXPECT_EQ(TextOf("Replica"), script->Texts[1]);
  EXPECT_FALSE(_driver.IsVisible("Answer4"));
  Tap({"Answer3"});
  EXPECT_EQ(Window(), EBaseWindowType::MainMenu);
  // Leaving the dialogue turns the view back to within five degrees of the pitch it had on
  // arrival.
  EXPECT_NEAR(DeltaAngle(pitch, Eye().LocalEulerAngles().x), 0, 5);
  WaitForControl();
}

TEST_F(Rank, TheDialogueCanAlwaysBeLeftInBothLanguages) {
  std::set<std::string> greetings;
  for (const auto language : {ESystemLanguage::English, ESystemLanguage::Russian}) {
    Get<services::ITranslator>()->SetLanguage(language);
    // Fetched after the language is set, since the script's texts depend on it.
    const auto script = Get<IDialoguesDataProvider>()->GetDialogue(EDialogType::Rank);
    greetings.insert(script->Replicas.at(script->Start).Text);
    for (const ReplicaData& replica : script->Replicas) {
      ASSERT_LE(replica.Choices.size(), 4u);
      // Ending each list of choices with Quit means no replica can trap the player. Calling back()
      // also relies on the list not being empty.
      EXPECT_EQ(replica.Choices.back().ActionType, EDialogActionType::Quit);
    }
    for (const ChoiceData& choice : script->Choices) {
      // Args serves as an index into the replicas, so it must stay below their number.
      EXPECT_LT(choice.Args, std::ssize(script->Replicas));
    }
  }
  // A set drops equal texts, so two entries prove that the greeting differs between the languages.
  EXPECT_EQ(greetings.size(), 2u);
}

class LeagueTable : public EngineTest {
 protected:
  void Load(LeagueDataProvider& leagues, const std::string& text) {
    Resources::AddText("Leagues", text);
    leagues.LoadData("Leagues");
  }

  LeagueDataProvider _leagues{std::make_shared<core::KestrelResourceProvider>()};
};

TEST_F(LeagueTable, ALeagueNamedTwiceFailsTheLoadAndStoresNothing) {
  const std::string bronze = R"("Bronze": {"LeagueType": "Bronze", "LowValue": 1000,
                                           "HighValue": 1099, "RewardValue": 100})";
  const std::string silver = R"("Silver": {"LeagueType": "Silver", "LowValue": 1100,
                                           "HighValue": 1249, "RewardValue": 200})";
  const std::string bronzeAgain = R"("Bronze": {"LeagueType": "Bronze", "LowValue": 5000})";
  Load(_leagues, "{" + bronze + "}");

  // The first text repeats a whole league after a valid new one, the second repeats a field inside
  // a league.
  const std::vector<std::string> texts = {
      "{" + bronze + ", " + silver + ", " + bronzeAgain + "}",
      R"({"Silver": {"LeagueType": "Silver", "LowValue": 1100, "LowValue": 0}})"};
  for (const std::string& text : texts) {
    EXPECT_THROW(Load(_leagues, text), Error) << text;
    EXPECT_EQ(_leagues.GetAllLeaguesData().size(), 1u);
    // Silver was read before the repeated name was met, so a load that stored leagues as it went
    // would answer Silver here.
    EXPECT_EQ(_leagues.GetLeagueTypeFromValue(1100), ELeagueType::NoLeagueYet);
    // Still the value from the first load, not the 5000 of the repeated entry.
    EXPECT_EQ(_leagues.GetLeagueData(ELeagueType::Bronze).LowValue, 1000);

    LeagueDataProvider fresh(std::make_shared<core::KestrelResourceProvider>());
    EXPECT_THROW(Load(fresh, text), Error);
    // A provider whose only load failed counts as not loaded and throws, instead of returning an
    // empty list.
    EXPECT_THROW(fresh.GetAllLeaguesData(), Error);
  }
}

}  // namespace

}  // namespace ringfall::lobby
