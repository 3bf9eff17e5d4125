#include "core/config/configs_provider.h"
#include "core/profile/shared_data.h"
#include "core/providers/json_table.h"
#include "core/wallet/currency_storage.h"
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
  profile->OnChange.Add(this, [&] {
    profile->Kills = 3;
    throw Error("broken listener");
  });
  profile->Save();
  EXPECT_EQ(_store->GetString("SharedData", ""),
            R"({"PreferredRegion":4,"GameUiLayoutMode":0,"MaxLeague":0,"MusicVolume":"0.5",)"
            R"("SoundVolume":"0.5","GamesCount":0,"PlayerDangerInternal":1000,)"
            R"("PlayerDangerPublic":1000,"QualitySettings":null,"PlayerNickname":"Ann",)"
            R"("SkinName":"TrainingSoldier","SystemLanguage":null,"Kills":3,"Deaths":0,)"
            R"("CountShowCustomVideo":0,"ViewFilterPreset":0})");
}

TEST_F(ProfileTest, LowRatingsAreRaisedAndAWrongShapeReadsAsAbsent) {
  _store->SetString("SharedData", R"({"PlayerDangerPublic":950,"PlayerDangerInternal":1200})");
  EXPECT_EQ(LoadProfile()->PlayerDangerPublic, 1000);
  EXPECT_EQ(LoadProfile()->PlayerDangerInternal, 1200);
  _store->SetString("SharedData", "[1]");
  _store->SetString("currencyStorage", R"({"Gems":4})");
  EXPECT_EQ(LoadProfile()->SkinName, "TrainingSoldier");
  EXPECT_FALSE(LoadWallet()->HaveCurrencyForCost(ECurrencyType::Soft, 0));
}

TEST_F(ProfileTest, TheWalletSavesEveryChangeSaturatesAndRefusesNegativeAmounts) {
  ExpectError("cannot be less than zero");
  const auto wallet = LoadWallet();
  wallet->SpendCurrency(ECurrencyType::Hard, 5);
  wallet->AddCurrency(ECurrencyType::Soft, 150);
  wallet->AddCurrency(ECurrencyType::Soft, -1);
  wallet->SpendCurrency(ECurrencyType::Soft, 200);
  EXPECT_EQ(_store->GetString("currencyStorage", ""), R"({"Soft":-50})");
  wallet->AddCurrency(ECurrencyType::Hard, 2'000'000'000);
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
  EXPECT_THROWS_TEXT(config.LoadData("Bad"), "(in Bad)");
  EXPECT_THROWS_TEXT(config.LoadData("Cut"), "(in Cut)");
  EXPECT_THROWS_TEXT(config.LoadData("None"), "Erorr. Json: None - not found in resources.");
  config.SetValue(SurvivalKillRate, 1);
  EXPECT_EQ(config.GetIntegerValue(CameraGameFar), 2);
  EXPECT_TRUE(config.GetBooleanValue(IsDebugBuild));
  EXPECT_THROWS_TEXT(config.GetFloatValue(SurvivalKillRate), "value for \"SurvivalKillRate\"");
}

}  // namespace
}  // namespace ringfall::core
