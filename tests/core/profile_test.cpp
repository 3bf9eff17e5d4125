/*
 * Checks how a player's profile, wallet and configuration are read, changed and stored. Each
 * LoadProfile or LoadWallet call builds a new object from the shared store, so loading again shows
 * what was really saved. Where the stored form matters, the tests go past the store to the raw
 * preferences, and look there for copies of damaged records. The configuration test reads its
 * tables from text resources instead.
 */
#include "core/config/configs_provider.h"
#include "core/profile/shared_data.h"
#include "core/providers/json_table.h"
#include "core/wallet/currency_storage.h"
#include "kestrel/io/preferences.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "testing/engine_test.h"

namespace ringfall::core {
namespace {

class ProfileTest : public EngineTest {
 protected:
  ProfileTest() { ConfigureJsonMapper(); }

  std::shared_ptr<SharedData> LoadProfile() { return SharedDataLoader(_store).Load(); }
  std::shared_ptr<IWallet> LoadWallet() {
    auto wallet = std::make_shared<CurrencyStorage<ECurrencyType>>(_store);
    wallet->Load();
    return wallet;
  }

  std::shared_ptr<services::IPlayerPrefsSecure> _store = services::MakePlayerPrefsSecure();
};

TEST_F(ProfileTest, IsStoredAsItsListenersLeaveItEvenWhenOneThrows) {
  ExpectError("broken listener");
  const auto profile = LoadProfile();
  profile->PlayerNickname = "Ann";
  // The listener changes the profile during Save and then throws. Kills must still be stored as 3,
  // so the text has to be made after the listeners have run, and the exception must not prevent
  // the write.
  profile->OnChange.Add(this, [&] {
    profile->Kills = 3;
    throw Error("broken listener");
  });
  profile->Save();
  // The comparison is exact, so the order of the members is part of the check, as are volumes
  // written as strings, the region as a number and unset values as null.
  EXPECT_EQ(_store->GetString("SharedData", ""),
            R"({"PreferredRegion":4,"GameUiLayoutMode":0,"MaxLeague":0,"MusicVolume":"0.5",)"
            R"("SoundVolume":"0.5","GamesCount":0,"PlayerDangerInternal":1000,)"
            R"("PlayerDangerPublic":1000,"QualitySettings":null,"PlayerNickname":"Ann",)"
            R"("SkinName":"TrainingSoldier","SystemLanguage":null,"Kills":3,"Deaths":0,)"
            R"("CountShowCustomVideo":0,"ViewFilterPreset":0})");
}

TEST_F(ProfileTest, LowRatingsAreRaisedAndAWrongShapeReadsAsAbsent) {
  // A rating of 950 is raised to 1000, while 1200 is above that floor and stays.
  _store->SetString("SharedData", R"({"PlayerDangerPublic":950,"PlayerDangerInternal":1200})");
  EXPECT_EQ(LoadProfile()->PlayerDangerPublic, 1000);
  EXPECT_EQ(LoadProfile()->PlayerDangerInternal, 1200);
  // An array is valid JSON but not a profile, so the defaults apply, among them the skin name.
  _store->SetString("SharedData", "[1]");
  _store->SetString("currencyStorage", R"({"Gems":4})");
  EXPECT_EQ(LoadProfile()->SkinName, "TrainingSoldier");
  // The stored record has no Soft entry, and a currency without an entry cannot cover even a cost
  // of 0.
  EXPECT_FALSE(LoadWallet()->HaveCurrencyForCost(ECurrencyType::Soft, 0));
}

// As written by another version: one currency and one region that this one does not know.
TEST_F(ProfileTest, RecordsThatCannotBeWhollyReadAreChangedAndSavedWithNothingLost) {
  _store->SetString("currencyStorage", R"({"Soft":150,"Hard":3,"Gems":4})");
  const auto wallet = LoadWallet();
  EXPECT_EQ(wallet->GetCurrency(ECurrencyType::Hard), 3);
  wallet->AddCurrency(ECurrencyType::Soft, 10);
  // Gems is not a known currency, yet it must come through the change untouched while Soft goes
  // from 150 to 160.
  EXPECT_EQ(_store->GetString("currencyStorage", ""), R"({"Soft":160,"Hard":3,"Gems":4})");
  EXPECT_EQ(LoadWallet()->GetCurrency(ECurrencyType::Soft), 160);

  // The region cannot be read and Title is no known member. Both have to survive a change to a
  // member that can be read.
  _store->SetString("SharedData", R"({"PlayerNickname":"Ann","PlayerDangerPublic":1500,)"
                                  R"("Kills":77,"PreferredRegion":"xx","Title":"Ace"})");
  auto profile = LoadProfile();
  EXPECT_EQ(profile->PlayerNickname, "Ann");
  EXPECT_EQ(profile->PlayerDangerPublic, 1500);
  ++profile->Kills;
  profile->Save();
  // Members absent from the stored text come out as zero or empty here, not as the defaults of a
  // new profile: the volumes are "0" and the skin name is "". The internal rating is also absent,
  // but the floor raises it to 1000. The unread region keeps its text and Title follows the known
  // members.
  const std::string saved =
      R"({"PreferredRegion":"xx","GameUiLayoutMode":0,"MaxLeague":0,"MusicVolume":"0",)"
      R"("SoundVolume":"0","GamesCount":0,"PlayerDangerInternal":1000,"PlayerDangerPublic":1500,)"
      R"("QualitySettings":null,"PlayerNickname":"Ann","SkinName":"","SystemLanguage":null,)"
      R"("Kills":78,"Deaths":0,"CountShowCustomVideo":0,"ViewFilterPreset":0,"Title":"Ace"})";
  EXPECT_EQ(_store->GetString("SharedData", ""), saved);
  // Loading and saving once more must give the same text, so the unread parts are neither lost nor
  // doubled.
  profile = LoadProfile();
  profile->Save();
  EXPECT_EQ(_store->GetString("SharedData", ""), saved);
  // Each record was loaded twice, and every such load gives one warning.
  EXPECT_EQ(CountLogged("Warning. Part of the stored \"currencyStorage\""), 2);
  EXPECT_EQ(CountLogged("Warning. Part of the stored \"SharedData\""), 2);

  // A region chosen in this version takes the place of the one that it could not read.
  profile->PreferredRegion = services::CloudRegionCode::us;
  profile->Save();
  EXPECT_EQ(LoadProfile()->PreferredRegion, services::CloudRegionCode::us);
}

// Balances that are no whole numbers of coins, as another program may store them, are read as the
// whole coins in them, or not at all when they are no number. The stored text is kept aside as it
// was, once, and the next change is saved in its place.
TEST_F(ProfileTest, TheWalletReadsTheWholeCoinsThatItCanAndKeepsTheStoredTextAside) {
  using enum ECurrencyType;
  constexpr int kMax = std::numeric_limits<int>::max();
  // Stored is the text to load, Soft the balance due from it, and Saved the text due after 124
  // coins are added.
  struct Case {
    const char* Stored;
    int Soft;
    const char* Saved;
  };
  // Fractions are rounded down, not towards zero: 488.5 gives 488 and then 612, while -0.5 gives
  // -1 and then 123. A number too large for an int becomes the largest int, and adding 124 leaves
  // it there. Null and a quoted number give no balance at all, so Soft begins as a new entry,
  // written after Hard.
  const Case cases[] = {
      {R"({"Soft":488.5,"Hard":3})", 488, R"({"Soft":612,"Hard":3})"},
      {R"({"Soft":99999999999999})", kMax, R"({"Soft":2147483647})"},
      {R"({"Soft":-0.5})", -1, R"({"Soft":123})"},
      {R"({"Soft":null,"Hard":3})", 0, R"({"Hard":3,"Soft":124})"},
      {R"({"Soft":"488"})", 0, R"({"Soft":124})"},
  };
  Preferences& raw = Preferences::Current();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Stored);
    // Clearing removes the copy made for the previous case, so that each case starts with the
    // ".damaged" name free.
    raw.Clear();
    _store->SetString("currencyStorage", each.Stored);
    // The copy is compared in the form in which the preferences hold it, so the text is read from
    // there and not through the store.
    const std::string stored = *raw.FindString("currencyStorage");
    // An extra load of the same text must not set a second copy aside, which would appear as
    // "currencyStorage.damaged2".
    LoadWallet();
    const auto wallet = LoadWallet();
    EXPECT_EQ(wallet->GetCurrency(Soft), each.Soft);
    // Any balance in the table covers a cost of -kMax, so this fails only where Soft has no entry.
    // The expected 0 stands for that in these cases.
    EXPECT_EQ(wallet->HaveCurrencyForCost(Soft, -kMax), each.Soft != 0);
    wallet->AddCurrency(Soft, 124);
    EXPECT_EQ(_store->GetString("currencyStorage", ""), each.Saved);
    EXPECT_EQ(raw.FindString("currencyStorage.damaged"), stored);
    EXPECT_FALSE(raw.Contains("currencyStorage.damaged2"));
  }
  // Five cases are loaded twice each, but the message about the copy comes once per case.
  EXPECT_EQ(CountLogged("a copy of it as it was is kept as \"currencyStorage.damaged\""), 5);

  raw.Clear();
  // A decimal point alone is no damage: 488.0 is a whole number, so no copy is made.
  _store->SetString("currencyStorage", R"({"Soft":488.0})");
  EXPECT_EQ(LoadWallet()->GetCurrency(Soft), 488);
  EXPECT_FALSE(raw.Contains("currencyStorage.damaged"));
}

TEST_F(ProfileTest, AProfileRefusedByItsSignatureIsSetAsideWithOneWarning) {
  const auto profile = LoadProfile();
  profile->PlayerNickname = "Ann";
  profile->Save();
  std::string stored = *Preferences::Current().FindString("SharedData");
  // One changed bit in the stored text has to be enough for the profile to be refused.
  stored[2] ^= 1;
  Preferences::Current().SetString("SharedData", stored);

  // The refused record loads as a fresh profile, and saving that replaces it. The next load
  // therefore finds a good record, and the warning count stays at 1.
  LoadProfile()->Save();
  EXPECT_NE(LoadProfile()->PlayerNickname, "Ann");
  EXPECT_EQ(Preferences::Current().FindString("SharedData.damaged"), stored);
  EXPECT_EQ(CountLogged("Warning. The stored \"SharedData\""), 1);
}

TEST_F(ProfileTest, TheWalletSavesEveryChangeSaturatesAndRefusesNegativeAmounts) {
  ExpectError("cannot be less than zero");
  const auto wallet = LoadWallet();
  // Hard has no entry yet, and spending from it must not create one, as the saved text below
  // shows.
  wallet->SpendCurrency(ECurrencyType::Hard, 5);
  wallet->AddCurrency(ECurrencyType::Soft, 150);
  wallet->AddCurrency(ECurrencyType::Soft, -1);
  wallet->SpendCurrency(ECurrencyType::Soft, 200);
  // The negative amount changes nothing, but spending may go below zero: 150 - 200 = -50.
  EXPECT_EQ(_store->GetString("currencyStorage", ""), R"({"Soft":-50})");
  wallet->AddCurrency(ECurrencyType::Hard, 2'000'000'000);
  // The sum of 4,000,000,000 does not fit in an int, so the balance stops at the largest int
  // instead of wrapping round. Reading it from a newly loaded wallet shows that this value was
  // saved.
  wallet->AddCurrency(ECurrencyType::Hard, 2'000'000'000);
  EXPECT_EQ(LoadWallet()->GetCurrency(ECurrencyType::Hard), std::numeric_limits<int>::max());
}

TEST_F(ProfileTest, ConfigurationConvertsValuesAndSurvivesABrokenTable) {
  using enum EConfigProperty;
  Resources::AddText("Good", R"({"CameraGameFar":{"Value":"2.5"},"IsDebugBuild":{"Value":true}})");
  Resources::AddText("Bad", R"({"CameraGameFar":{"Value":1},"Unknown":{"Value":1}})");
  ConfigsProvider<EConfigProperty> config(std::make_shared<KestrelResourceProvider>());
  config.LoadData("Good");
  Resources::AddText("Cut", R"({"CameraGameFar":{"Value")");
  // Bad holds a valid new value next to an unknown key. The whole table must be refused, so
  // CameraGameFar still reads as 2 from Good and not as 1.
  EXPECT_THROWS_TEXT(config.LoadData("Bad"), "(in Bad)");
  EXPECT_THROWS_TEXT(config.LoadData("Cut"), "(in Cut)");
  EXPECT_THROWS_TEXT(config.LoadData("None"), "Erorr. Json: None - not found in resources.");
  config.SetValue(SurvivalKillRate, 1);
  // The text "2.5" is converted on reading and loses its fraction.
  EXPECT_EQ(config.GetIntegerValue(CameraGameFar), 2);
  EXPECT_TRUE(config.GetBooleanValue(IsDebugBuild));
  // The value was set as the integer 1, and a float read refuses it with an error that names the
  // property.
  EXPECT_THROWS_TEXT(config.GetFloatValue(SurvivalKillRate), "value for \"SurvivalKillRate\"");
}

}  // namespace
}  // namespace ringfall::core
