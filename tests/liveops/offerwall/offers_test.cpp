/*
 * Checks how an offer is chosen and what is remembered about offers already taken. Offers go
 * through the resource text and the data provider into the picker, which weighs them against the
 * storage, the app runtime and the game statistics. The storage keeps its state as JSON in the
 * secure prefs, so the tests read and write that text directly. The last test covers the build
 * record, whose provider answers through callbacks.
 */
#include "core/lifecycle/kestrel_api.h"
#include "core/providers/resource_provider.h"
#include "liveops/build_record/player_settings.h"
#include "liveops/counters/app_runtime.h"
#include "liveops/counters/game_statistic_storage.h"
#include "liveops/offerwall/offer_picker.h"
#include "liveops/offerwall/offer_providers.h"
#include "liveops/offerwall/offer_storage.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "testing/shared_services_test.h"

namespace ringfall::liveops {
namespace {

constexpr const char* kKey = "OfferwallStorage.Data";

OfferItemData OfferOf(int id) {
  return {.Id = id, .ImageID = "poster", .Title = "Game", .PackageNameAndroid = "com.other"};
}

class OffersTest : public SharedServicesTest {
 protected:
  // The picker reads these statistics, so they are loaded before a test body runs.
  OffersTest() { _statistics->Load(); }

  // -1 for none.
  int PickedId(const std::vector<OfferItemData>& offers) {
    // The offers travel as JSON text through the provider's own loader, so the pick is made from
    // parsed data and not from the vector itself.
    Resources::AddText("Jsons/Offerwall", JsonMapper::Current().ToText(offers));
    const auto list = Services().Create<OfferwallInternalDataProvider>();
    list->LoadData("Jsons/Offerwall");
    const auto offer =
        OfferPicker(_storage, Get<IAppRuntime>(), _statistics).PickFreeOffer(*list, "com.ours");
    return offer ? offer->Id : -1;
  }

  const std::shared_ptr<services::IPlayerPrefsSecure> _prefs = Get<services::IPlayerPrefsSecure>();
  const std::shared_ptr<IOfferwallStorage> _storage = Services().Create<OfferwallStorage>();
  const std::shared_ptr<IGameStatisticStorage> _statistics =
      Services().Create<GameStatisticStorage>();
};

// Each list entry holds 32 ids, one bit each. Ids 0 and 31 set bits 0 and 31 of the first entry: 1
// + 2147483648 = 2147483649. Id 37 is 32 + 5, so it sets bit 5 of the second: 32.
TEST_F(OffersTest, TakenOffersAreStoredAsBits) {
  _storage->Initialize();
  // An id beyond the stored words reads as not taken.
  EXPECT_FALSE(_storage->GetOfferShowState(70));
  for (const int id : {0, 31, 37}) {
    _storage->SetOfferShowState(id, true);
  }
  _storage->SetLastShow(3, 1200);
  _storage->Save();
  EXPECT_EQ(_prefs->GetString(kKey, ""),
            R"({"ShowedOffersList":[2147483649,32],"LastNumberLaunch":3,"LastTotalTime":1200})");

  // A second storage over the same prefs sees only what was saved, not the first one's memory.
  OfferwallStorage later(_prefs);
  later.Initialize();
  EXPECT_TRUE(later.GetOfferShowState(31) && later.GetOfferShowState(37));
  EXPECT_EQ(later.LastTotalTime(), 1200);
}

TEST_F(OffersTest, OlderAndDamagedValuesAreRead) {
  // The single number is the older form: 3 sets bits 0 and 1, hence "110". When both forms are
  // present the list wins: 4 is bit 2, hence "001". The remaining values yield no taken offers and
  // must not throw.
  for (const auto& [stored, taken] : {std::pair(R"({"ShowedOffers":3})", "110"),
                                      {R"({"ShowedOffers":1,"ShowedOffersList":[4]})", "001"},
                                      {R"({"ShowedOffersList":[-1]})", "000"},
                                      {R"({"LastTotalTime":1e99})", "000"},
                                      {"[7]", "000"}}) {
    _prefs->SetString(kKey, stored);
    // The same storage is initialized again, so bits from the previous case have to be dropped.
    _storage->Initialize();
    for (int id = 0; id < 3; ++id) {
      EXPECT_EQ(_storage->GetOfferShowState(id), taken[id] == '1') << stored;
    }
  }
}

TEST_F(OffersTest, AnUnfitOfferGivesWayToTheNext) {
  const std::function<void(OfferItemData&)> flaws[] = {
      [](auto& offer) { offer.Id = 5; },
      [](auto& offer) { offer.Title = ""; },
      [](auto& offer) { offer.ImageID = "../preferences"; },
      [](auto& offer) { offer.PackageNameAndroid = "com.ours"; },
      [](auto& offer) { offer.PackageNameAndroid = "com.other --flag"; },
      [](auto& offer) { offer.PackageNameAndroid = "com.other\n"; },
      [](auto& offer) { offer.MinNumberLaunch = 2; },
      [](auto& offer) { offer.MinTotalTime = 1; },
      [](auto& offer) { offer.MinAdsCount = 1; },
      [](auto& offer) { offer.MinGameStart = 1; },
      [](auto& offer) { offer.MinGameWin = 1; },
      [](auto& offer) { offer.MinGameLose = 1; }};
  // Id 0 is picked although it is listed second, so the position in the list does not decide. The
  // first flaw relies on this: Id 5 loses to Id 1.
  EXPECT_EQ(PickedId({OfferOf(1), OfferOf(0)}), 0);
  for (const auto& spoil : flaws) {
    std::vector offers{OfferOf(0), OfferOf(1)};
    spoil(offers[0]);
    // The pointer difference is the index of the flaw, printed when a case fails.
    EXPECT_EQ(PickedId(offers), 1) << &spoil - flaws;
  }
  // With the runtime disabled even a fit offer is not picked.
  Get<IAppRuntime>()->SetEnable(false);
  EXPECT_EQ(PickedId({OfferOf(0)}), -1);
}

TEST_F(OffersTest, LaunchesCountFromTheLastTakenOffer) {
  std::vector offers{OfferOf(0), OfferOf(1)};
  offers[1].MinNumberLaunch = 1;
  _storage->SetOfferShowState(0, true);
  EXPECT_EQ(PickedId(offers), 1);
  // Makes the current launch the last show, so zero launches have passed since, fewer than the one
  // that offer 1 needs. Offer 0 is already taken, which leaves -1.
  _storage->SetLastShow(Get<IAppRuntime>()->NumberLaunch(), 0);
  EXPECT_EQ(PickedId(offers), -1);
}

TEST_F(OffersTest, TheBuildRecordAnswersThoseWhoWaitInOrderAndLaterOnesAtOnce) {
  const auto provider = Services().Create<PlayerSettingsDataProvider>();
  std::string answers;
  const auto ask = [&](const char* who) {
    provider->GetPlayerSettings({this, [&answers, who](const PlayerSettingsData& build) {
                                   answers += who + build.ProductName;
                                 }});
  };
  ask("gone:");
  // Drops the waiting request, so "gone:" never reaches the answers.
  provider->Dispose();
  provider->Load();
  ask("a:");
  ask(" b:");
  // Loading does not answer within the call; the waiting requests are served during the step
  // below, in the order they were made.
  EXPECT_EQ(answers, "");
  StepSeconds(0.1f);
  ask(" c:");
  EXPECT_EQ(answers, "a:Ringfall b:Ringfall c:Ringfall");
}

}  // namespace
}  // namespace ringfall::liveops
