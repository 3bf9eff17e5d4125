/*
 * Checks a store that signs each text it keeps, and the JSON records saved through it. Tests write
 * through _store and use _raw to see or alter the same preferences underneath. A text with a wrong
 * signature or shape reads as absent and is moved to a key ending in .damaged, numbered from the
 * second on, so that it is not lost. Records that can be read in part carry the rest in a
 * StoredRemainder from load to save. The last test covers settings overridden from a file.
 */
#include "kestrel/io/crypto.h"
#include "kestrel/io/files.h"
#include "kestrel/io/preferences.h"
#include "services/plugins/settings/product_settings.h"
#include "services/plugins/store/stored_json.h"
#include "testing/engine_test.h"
#include "testing/full_disk.h"
#include "testing/raw_preferences.h"

namespace ringfall::services {
namespace {

class SignedStore : public EngineTest {
 protected:
  std::shared_ptr<IPlayerPrefsSecure> _store = MakePlayerPrefsSecure();
  Preferences& _raw = Preferences::Current();
};

TEST_F(SignedStore, AppendsTheDigestOfKeyValueAndConstant) {
  // The digest follows the value, so an empty value is stored as the digest alone, and a value
  // that is a digest itself must still come back whole.
  for (const std::string& value : {std::string("значение"), std::string(), Md5Hex("any")}) {
    _store->SetString("key", value);
    EXPECT_EQ(_raw.FindString("key"),
              value + Md5Hex("key" + value + ProductSettings::Current().SigningConstant));
    EXPECT_EQ(_store->GetString("key", "default"), value);
  }
}

TEST_F(SignedStore, SetsWhatWasTamperedWithAsideUnderAKeyOfItsOwn) {
  _store->SetString("other", "100");
  _store->SetString("key", "100");
  const std::string stored = *_raw.FindString("key");

  // In order: another first character, a digest in upper case, a text shorter than a digest, no
  // digest, and a text properly signed for "other". The last holds the same value, 100, and fails
  // only because the key is part of the digest.
  const std::vector<std::string> forgeries = {"9" + stored.substr(1), ToUpper(stored),
                                              stored.substr(0, 20), std::string("100"),
                                              *_raw.FindString("other")};
  for (std::size_t index = 0; index < forgeries.size(); ++index) {
    _raw.SetString("key", forgeries[index]);
    EXPECT_EQ(_store->GetString("key", "default"), "default") << forgeries[index];
    EXPECT_FALSE(_store->HasKey("key"));
    // Forgeries 0 to 4 go to key.damaged, then key.damaged2 up to key.damaged5, so none overwrites
    // an earlier one.
    const std::string aside = index == 0 ? "key.damaged" : fmt::format("key.damaged{}", index + 1);
    EXPECT_EQ(_raw.FindString(aside), forgeries[index]);
    EXPECT_EQ(CountLogged(fmt::format("The stored \"key\" does not match its signature, and was "
                                      "set aside as \"{}\".",
                                      aside)),
              1);
  }
  // A new value under the key leaves what was set aside alone, and "other" still reads although
  // its text was copied.
  _store->SetString("key", "new");
  EXPECT_EQ(_raw.FindString("key.damaged"), forgeries[0]);
  EXPECT_EQ(_store->GetString("other", "default"), "100");
  EXPECT_EQ(CountLogged("does not match its signature"), 5);
}

// A base and not a member, because bases are built first and in order: the folder must exist
// before EngineTest takes its path, and must outlast the engine.
struct InAFolder {
  TempFolder Folder;
};

class SignedStoreOnDisk : public InAFolder, public EngineTest {
 protected:
  SignedStoreOnDisk() : EngineTest({.DataFolder = Folder.Path()}) {}

  std::shared_ptr<IPlayerPrefsSecure> _store = MakePlayerPrefsSecure();
  Preferences& _raw = Preferences::Current();
};

// On a full disk the refused text cannot be moved: it stays where it was, to be set aside later.
TEST_F(SignedStoreOnDisk, LeavesARefusedTextInPlaceWhileItCannotBeMoved) {
  _store->SetString("key", "100");
  const std::string forged = "9" + _raw.FindString("key")->substr(1);
  _raw.SetString("key", forged);
  {
    // The disk is full only inside this block. The forgery is written before it, and the read is
    // repeated after it, when the move can succeed.
    const FullDisk full;
    EXPECT_EQ(_store->GetString("key", "default"), "default");
  }
  EXPECT_EQ(_raw.FindString("key"), forged);
  EXPECT_FALSE(_raw.Contains("key.damaged"));
  EXPECT_EQ(CountLogged("The stored \"key\" does not match its signature, and is left in place."),
            1);

  EXPECT_EQ(_store->GetString("key", "default"), "default");
  EXPECT_EQ(_raw.FindString("key.damaged"), forged);
  EXPECT_FALSE(_raw.Contains("key"));
}

// As another program may store a record: the signed text as bytes is read as it is; a number, or
// nothing at all, is set aside as it is, so that the next write of the key does not destroy it.
TEST_F(SignedStoreOnDisk, ReadsASignedTextStoredAsBytesAndSetsOtherKindsAside) {
  _store->SetString("record", "[1]");
  // The cast changes the kind of the stored value and not its characters, so the signature still
  // holds.
  StoreRawPreference(Folder.Path(), "record", "CAST(? AS BLOB)", *_raw.FindString("record"));
  EXPECT_EQ(_store->GetString("record", "default"), "[1]");
  for (const char* value : {"488", "NULL"}) {
    StoreRawPreference(Folder.Path(), "record", value);
    EXPECT_EQ(_store->GetString("record", "default"), "default");
    _store->SetString("record", "[2]");
  }
  // FindInt shows that the number is kept as a number, not turned into a text.
  EXPECT_EQ(_raw.FindInt("record.damaged"), 488);
  EXPECT_TRUE(_raw.Contains("record.damaged2"));
  EXPECT_EQ(_store->GetString("record", "default"), "[2]");
  EXPECT_EQ(CountLogged("The stored \"record\" is not a text, and was set aside as"), 2);
}

TEST_F(SignedStore, SetsATextOfTheWrongShapeAsideWithAWarning) {
  // Each text is properly signed, so only its shape can be refused: broken JSON, an object in
  // place of a list, and a list with a number in place of a text. Without a StoredRemainder one
  // bad item refuses the whole list.
  for (const char* text : {"{", R"({"a":1})", "[1]"}) {
    _store->SetString("key", text);
    EXPECT_EQ(LoadStored<std::vector<std::string>>(*_store, "key"), std::nullopt);
    EXPECT_FALSE(_store->HasKey("key"));
  }
  EXPECT_EQ(CountLogged("Warning. The stored \"key\" cannot be read"), 3);
  const std::string& constant = ProductSettings::Current().SigningConstant;
  // What is set aside still has its signature, so it is the raw stored text and not just the
  // value.
  EXPECT_EQ(_raw.FindString("key.damaged3"), "[1]" + Md5Hex("key[1]" + constant));
}

struct Sample {
  int Count = 0;
  std::string Name;
  KESTREL_JSON(Count, Name);
};

// Each record reads what it can; a save as it was read gives back the stored text, and a value
// that this version writes in place of one that it could not read wins, once the stored text is
// kept beside it as it was.
TEST_F(SignedStore, ReadsWhatItCanAndWritesTheRestBack) {
  // Filled by LoadStored and handed to SaveStored for the same key; it serves three keys here, one
  // after another.
  StoredRemainder unread;
  _store->SetString("record", R"({"Count":"many","Name":"a","Later":[1]})");
  auto record = LoadStored<Sample>(*_store, "record", unread).value();
  EXPECT_EQ(record.Name, "a");
  // Count could not be read and still has its default of 0, yet "many" is written back, not 0.
  SaveStored(*_store, "record", record, unread);
  EXPECT_EQ(_store->GetString("record", ""), R"({"Count":"many","Name":"a","Later":[1]})");
  EXPECT_FALSE(_raw.Contains("record.damaged"));
  const std::string stored = *_raw.FindString("record");
  // Saving 2 replaces "many", so the stored text is first set aside. Saving 3 replaces a value
  // that was read or written properly, so no second copy appears.
  for (const int count : {2, 3}) {
    record.Count = count;
    SaveStored(*_store, "record", record, unread);
  }
  EXPECT_EQ(_store->GetString("record", ""), R"({"Count":3,"Name":"a","Later":[1]})");
  EXPECT_EQ(_raw.FindString("record.damaged"), stored);
  EXPECT_FALSE(_raw.Contains("record.damaged2"));

  // The key x and the value "y" are not integers, so only 1 is read. Setting 2 to 7 replaces "y",
  // which calls for a copy; x goes back after the entries of the map.
  _store->SetString("map", R"({"1":5,"x":6,"2":"y"})");
  auto map = LoadStored<OrderedMap<int, int>>(*_store, "map", unread).value();
  EXPECT_EQ(map, (OrderedMap<int, int>{{1, 5}}));
  map[2] = 7;
  SaveStored(*_store, "map", map, unread);
  EXPECT_EQ(_store->GetString("map", ""), R"({"1":5,"2":7,"x":6})");
  EXPECT_TRUE(_raw.Contains("map.damaged"));

  // Items have no key to go back to, so "two" is put at the end, after the added 4. Nothing is
  // replaced, so no copy is made. The log counts items from 0, which makes it item 1.
  _store->SetString("list", R"([1,"two",3])");
  auto list = LoadStored<std::vector<int>>(*_store, "list", unread).value();
  EXPECT_EQ(list, (std::vector{1, 3}));
  list.push_back(4);
  SaveStored(*_store, "list", list, unread);
  EXPECT_EQ(_store->GetString("list", ""), R"([1,3,4,"two"])");
  EXPECT_FALSE(_raw.Contains("list.damaged"));

  EXPECT_EQ(CountLogged("Part of the stored \"record\" cannot be read, and is kept as it is: "
                        "Count."),
            1);
  EXPECT_EQ(CountLogged("Part of the stored \"map\" cannot be read, and is kept as it is: x, 2."),
            1);
  EXPECT_EQ(
      CountLogged("Part of the stored \"list\" cannot be read, and is kept as it is: item 1."), 1);

  // A text refused as a whole also clears the remainder: "two" from the load before does not come
  // back in the saved [5].
  _store->SetString("list", "{}");
  EXPECT_EQ(LoadStored<std::vector<int>>(*_store, "list", unread), std::nullopt);
  SaveStored(*_store, "list", std::vector{5}, unread);
  EXPECT_EQ(_store->GetString("list", ""), "[5]");
}

TEST(ProductSettings, AreOverriddenFromTheDataFolderAndNeverQuoted) {
  const TempFolder folder;
  Engine engine({.DataFolder = folder.Path()});
  WriteFile(folder.Path() / "settings.json", R"({"FileHost": "https://files.example"})");
  // Reads the file when built, so it has to be written first. A key that the file lacks keeps its
  // own value.
  const ProductSettings settings;
  EXPECT_EQ(settings.FileUrl("id"), "https://files.example/uc?id=id&export=download");
  EXPECT_EQ(settings.SigningConstant.size(), 10u);

  for (const char* broken : {R"({"SigningConstant": "31415)", R"({"SigningConstant": 31415})"}) {
    WriteFile(folder.Path() / "settings.json", broken);
    try {
      ProductSettings();
      ADD_FAILURE() << broken;
    } catch (const Error& error) {
      // The folder's path is cut out first, because the name of a temporary folder might happen to
      // contain the same digits.
      EXPECT_EQ(ReplaceAll(error.what(), folder.Path().string(), "").find("31415"),
                std::string::npos);
    }
  }
}

}  // namespace
}  // namespace ringfall::services
