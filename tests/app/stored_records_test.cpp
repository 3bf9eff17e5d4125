/*
 * Checks that stored records keep the parts this version cannot read when it changes and saves
 * them. Each case writes raw JSON under a key, restarts the services so that they load it, makes
 * one change through the owning service, and then looks for the expected text in what was saved.
 */
#include "liveops/ab_tests/ab_tests_groups_storage.h"
#include "liveops/offerwall/offer_storage.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "shop/skins/shop_skins_storage.h"
#include "testing/shared_services_test.h"

namespace ringfall {
namespace {

using StoredRecords = SharedServicesTest;

// Each record as another version may leave it, with a member or an item that this one cannot
// read. After a restart, a change and a save, that part is still there beside the change.
TEST_F(StoredRecords, KeepWhatThisVersionCannotReadThroughAChangeAndASave) {
  struct Case {
    const char* Key;
    const char* Stored;
    std::function<void()> Change;
    // Pieces to find separately, for records where a value in between is not fixed, such as the
    // GroupValue picked for a new group.
    std::vector<const char*> Saved;
  };
  // Resolves the storage at each call, because Restart comes between building the cases and
  // running them.
  const auto skins = [] { return Get<shop::IShopSkinsStorage>(); };
  const auto takeOffer = [] {
    const auto offers = Services().Create<liveops::OfferwallStorage>();
    offers->Initialize();
    // Turns the stored 1 into 3: bit 1 joins bit 0.
    offers->SetOfferShowState(1, true);
    offers->Save();
  };
  const Case cases[] = {
      {"skin.storage",
       R"(["Scout",7])",
       [&] {
         // The new skin lands after the readable names and before the unreadable 7.
         skins()->AddSkin("Pilot");
         skins()->Save();
       },
       {R"(["Scout","Pilot",7])"}},
      {"skin.getprogress",
       R"({"Pilot":2,"Viking":"x"})",
       [&] {
         skins()->AddGetProgress("Pilot", 1);
         skins()->Save();
       },
       {R"({"Pilot":3,"Viking":"x"})"}},
      {"ABTestsGroups",
       R"([{"Id":"x"},{"Id":99,"GroupValue":1}])",
       [] {
         Get<liveops::IABTestsGroupsStorage>()->GetGroupOrCreateNew(
             liveops::EABTestType::LobbyShopFirstTabTest);
       },
       {R"([{"Id":99,"GroupValue":1},{"Id":3,"GroupValue":)", R"(},{"Id":"x"}])"}},
      {"AppRuntimeController.AppRuntimeData",
       R"({"NumberLaunch":3,"TotalTime":5,"Enable":true,"Later":1})",
       [this] {
         // No explicit save here: pausing has to write the record.
         _game->Engine().SetPaused(true);
         _game->Engine().SetPaused(false);
       },
       {R"({"NumberLaunch":4,"TotalTime":5,"Enable":true,"Later":1})"}},
      {"OfferwallStorage.Data",
       R"({"ShowedOffersList":[1],"LastNumberLaunch":"x"})",
       takeOffer,
       {R"({"ShowedOffersList":[3],"LastNumberLaunch":"x","LastTotalTime":0})"}},
      // The older form is read, and not written again.
      {"OfferwallStorage.Data",
       R"({"ShowedOffers":1})",
       takeOffer,
       {R"({"ShowedOffersList":[3],"LastNumberLaunch":0,"LastTotalTime":0})"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Key);
    Get<services::IPlayerPrefsSecure>()->SetString(each.Key, each.Stored);
    // Must follow SetString, so that the services start from the planted record.
    Restart();
    each.Change();
    const std::string saved = Get<services::IPlayerPrefsSecure>()->GetString(each.Key, "");
    for (const char* part : each.Saved) {
      EXPECT_NE(saved.find(part), std::string::npos) << saved;
    }
  }
}

}  // namespace
}  // namespace ringfall
