#include "kestrel/io/crypto.h"
#include "kestrel/io/files.h"
#include "kestrel/io/preferences.h"
#include "services/plugins/settings/product_settings.h"
#include "services/plugins/store/stored_json.h"
#include "testing/engine_test.h"

namespace ringfall::services {
namespace {

class SignedStore : public EngineTest {
 protected:
  std::shared_ptr<IPlayerPrefsSecure> _store = MakePlayerPrefsSecure();
  Preferences& _raw = Preferences::Current();
};

TEST_F(SignedStore, AppendsTheDigestOfKeyValueAndConstant) {
  for (const std::string& value : {std::string("значение"), std::string(), Md5Hex("any")}) {
    _store->SetString("key", value);
    EXPECT_EQ(_raw.FindString("key"),
              value + Md5Hex("key" + value + ProductSettings::Current().SigningConstant));
    EXPECT_EQ(_store->GetString("key", "default"), value);
  }
}

TEST_F(SignedStore, ReadsWhatWasTamperedWithAsAbsent) {
  _store->SetString("other", "100");
  _store->SetString("key", "100");
  const std::string stored = *_raw.FindString("key");

  for (const std::string& forged : {"9" + stored.substr(1), ToUpper(stored), stored.substr(0, 20),
                                    std::string("100"), *_raw.FindString("other")}) {
    _raw.SetString("key", forged);
    EXPECT_EQ(_store->GetString("key", "default"), "default") << forged;
    EXPECT_TRUE(_store->HasKey("key"));
  }
  EXPECT_EQ(_store->GetString("other", "default"), "100");
}

TEST_F(SignedStore, WarnsOfASignedTextOfTheWrongShape) {
  for (const char* text : {"{", R"({"a":1})", "[1]"}) {
    _store->SetString("key", text);
    EXPECT_EQ(LoadStored<std::vector<std::string>>(*_store, "key"), std::nullopt);
  }
  EXPECT_EQ(CountLogged("Warning. The stored \"key\""), 3);
}

TEST(ProductSettings, AreOverriddenFromTheDataFolderAndNeverQuoted) {
  const TempFolder folder;
  Engine engine({.DataFolder = folder.Path()});
  WriteFile(folder.Path() / "settings.json", R"({"FileHost": "https://files.example"})");
  const ProductSettings settings;
  EXPECT_EQ(settings.FileUrl("id"), "https://files.example/uc?id=id&export=download");
  EXPECT_EQ(settings.SigningConstant.size(), 10u);

  for (const char* broken : {R"({"SigningConstant": "31415)", R"({"SigningConstant": 31415})"}) {
    WriteFile(folder.Path() / "settings.json", broken);
    try {
      ProductSettings();
      ADD_FAILURE() << broken;
    } catch (const Error& error) {
      EXPECT_EQ(ReplaceAll(error.what(), folder.Path().string(), "").find("31415"),
                std::string::npos);
    }
  }
}

}  // namespace
}  // namespace ringfall::services
