#include "core/wallet/currency_storage.h"
#include "drive/driver.h"
#include "drive/walking.h"
#include "kestrel/io/files.h"
#include "kestrel/io/resources.h"
#include "kestrel/ui/immediate_gui.h"
#include "kestrel/ui/ui.h"
#include "lobby/match_start/start_mode_game.h"
#include "testing/engine_test.h"
#include "testing/full_disk.h"
#include "testing/survival_match.h"

namespace ringfall {
namespace {

namespace fs = std::filesystem;

int CountErrors(const fs::path& log) {
  const std::string text = ReadFile(log).value_or("");
  int count = 0;
  for (size_t at = text.find(" error: "); at != text.npos; at = text.find(" error: ", at + 1)) {
    ++count;
  }
  return count;
}

bool ShowsTheHalt(drive::Driver& driver) {
  const auto& items = Ui::Current().Immediate().Items();
  const auto names = [&](const ImmediateGui::Item& item) {
    return item.Words.find(driver.Engine().HaltedBy()) != std::string::npos;
  };
  const auto quits = [](const ImmediateGui::Item& item) { return item.Name == "HaltQuit"; };
  return std::ranges::any_of(items, names) && std::ranges::any_of(items, quits);
}

// The halt screen names the file, nothing else of the game can be pressed, one error was logged,
// and its button quits.
void ExpectHaltedBy(drive::Driver& driver, const fs::path& file) {
  driver.WaitUntil([&] { return !driver.Engine().HaltedBy().empty(); }, "the halt", 60);
  EXPECT_EQ(driver.Engine().HaltedBy(), file.string());
  driver.Wait(1);
  EXPECT_TRUE(ShowsTheHalt(driver));
  EXPECT_EQ(CountErrors(driver.Engine().Options().DataFolder / "game.log"), 1);
  driver.Tap("HaltQuit");
  EXPECT_TRUE(driver.Engine().HasQuit());
}

// A packaged file as a broken copy or a full disk leaves it: cut short, or empty. The damaged copy
// lies in a folder that takes the place of the shipped one, on the way to the hub.
TEST(DamagedFiles, EndTheGameInOneMessageThatNamesTheFile) {
  const std::pair<const char*, float> damage[] = {
      {"Jsons/Weapons.json", 0.5f},
      {"Jsons/DailyTasks.json", 0},
      {"Models/Skins/TrainingSoldier.glb", 0.5f},
      {"Models/Weapons/AK47.glb", 0.5f},
  };
  for (const auto& [file, kept] : damage) {
    SCOPED_TRACE(file);
    const TempFolder folder;
    drive::Driver driver;
    const std::string bytes = ReadFile(Resources::FindFile(file).value()).value();
    WriteFile(folder.Path() / file, std::string_view(bytes).substr(0, bytes.size() * kept));
    Resources::AddFolder(folder.Path());
    driver.ExpectError(fs::path(file).replace_extension().string());

    driver.WaitUntil([&] { return !driver.Engine().HaltedBy().empty(); }, "the halt");
    EXPECT_EQ(driver.Engine().HaltedBy(), (folder.Path() / file).string());
    driver.Wait(1);
    EXPECT_EQ(driver.State()["buttons"].Dump(), R"(["HaltQuit"])");
    const auto& items = Ui::Current().Immediate().Items();
    EXPECT_TRUE(std::ranges::any_of(items, [&](const ImmediateGui::Item& item) {
      return item.Words.find(driver.Engine().HaltedBy()) != std::string::npos;
    }));
    EXPECT_EQ(CountErrors(driver.Engine().Options().DataFolder / "game.log"), 1);

    driver.Tap("HaltQuit");
    EXPECT_TRUE(driver.Engine().HasQuit());
  }
}

// The shipped files as links in one folder that stands in for them all, so that a test can take
// one away or put a damaged copy in its place, and never touch what the links lead to (the fonts
// are the system's).
class PackagedCopy {
 public:
  PackagedCopy() {
    for (const char* shipped : {"data/authored", "data/generated"}) {
      const fs::path root = ProgramFolder() / shipped;
      for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path link = Path(entry.path().lexically_relative(root));
        if (entry.is_regular_file() && !fs::exists(fs::symlink_status(link))) {
          fs::create_directories(link.parent_path());
          fs::create_symlink(entry.path(), link);
        }
      }
    }
  }

  fs::path Path(const fs::path& file) const { return _folder.Path() / file; }

  // Keeps this share of the bytes, in a file of its own.
  void Cut(const fs::path& file, float kept) const {
    const std::string bytes = ReadFile(Path(file)).value();
    Write(file, std::string_view(bytes).substr(0, bytes.size() * kept));
  }
  void Write(const fs::path& file, std::string_view bytes) const {
    fs::remove(Path(file));
    WriteFile(Path(file), bytes);
  }
  void Remove(const fs::path& file) const { fs::remove(Path(file)); }

  app::GameOptions Options(app::GameOptions options = {}) const {
    options.Engine.ResourceFolders = {_folder.Path()};
    return options;
  }

 private:
  TempFolder _folder;
};

void StartSurvival(drive::Driver& driver) {
  driver.WaitScene("Base");
  ServiceOf<lobby::IStartModeGameController>(driver)->StartGame(EGameMode::Survival);
}

struct Damage {
  const char* File;
  void (*Apply)(const PackagedCopy& copy, const char* file);
  // From the start of the game to where the file is needed; a game halted from the start needs
  // nothing.
  void (*Reach)(drive::Driver& driver) = nullptr;
};

void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.File;
}

void Remove(const PackagedCopy& copy, const char* file) {
  copy.Remove(file);
}
void Empty(const PackagedCopy& copy, const char* file) {
  copy.Write(file, "");
}
void CutInHalf(const PackagedCopy& copy, const char* file) {
  copy.Cut(file, 0.5f);
}

class PackagedFile : public testing::TestWithParam<Damage> {};

// Wherever the game first needs the file, in the hub, a match or the shop, and before the hub
// opens: no match, scene or start-up goes on without it, and nothing crashes after it.
TEST_P(PackagedFile, MissingOrDamagedHaltsTheGameBehindTheScreenThatNamesIt) {
  const Damage& damage = GetParam();
  const PackagedCopy copy;
  damage.Apply(copy, damage.File);
  drive::Driver driver(copy.Options(SurvivalOptions(4)));
  driver.ExpectError(damage.File);
  if (damage.Reach) {
    damage.Reach(driver);
  }
  ExpectHaltedBy(driver, copy.Path(damage.File));
}

INSTANTIATE_TEST_SUITE_P(
    InPlay, PackagedFile,
    testing::Values(Damage{"Jsons/Weapons.json", Remove},
                    Damage{"Models/Props/Airplane.glb", Remove,
                           [](drive::Driver& driver) {
                             StartSurvival(driver);
                             // Past the waiting, into the flight that the airplane carries.
                             driver.WaitUntil([&] { return !driver.Engine().HaltedBy().empty(); },
                                              "the halt");
                             driver.Wait(10);
                           }},
                    Damage{"Models/Skins/Scout.glb", Remove,
                           [](drive::Driver& driver) {
                             driver.WaitScene("Base");
                             ServiceOf<core::IWallet>(driver)->AddCurrency(
                                 core::ECurrencyType::Soft, 1000);
                             drive::WalkTo(driver, "ShopSkins");
                             driver.Tap("Scout/Card/Buy");
                             driver.Wait(1);
                             if (driver.Engine().HaltedBy().empty()) {
                               driver.Tap("Accept");
                             }
                           }},
                    Damage{"Jsons/BotNames.txt", Empty, StartSurvival},
                    Damage{"Fonts/Regular.ttf", CutInHalf, [](drive::Driver& driver) {
                             driver.WaitScene("Base");
                             driver.Screenshot("damaged_font.png");
                           }}));

INSTANTIATE_TEST_SUITE_P(AtStart, PackagedFile,
                         testing::Values(Damage{"Jsons/ShopSkins.json", CutInHalf},
                                         Damage{"Jsons/MainConfig.json", CutInHalf},
                                         Damage{"Jsons/RelayConfig.json", Empty},
                                         Damage{"SkinIcons/Scout.png", Empty},
                                         Damage{"Translations/English/skins.json",
                                                [](const PackagedCopy& copy, const char* file) {
                                                  std::string text =
                                                      ReadFile(copy.Path(file)).value();
                                                  text.replace(text.find("Scout"), 1, "\xC0");
                                                  copy.Write(file, text);
                                                }}));

// A disk too full for the player's preferences, at the start: the game cannot keep any progress.
TEST(FullDisk, AtTheStartHaltsTheGameBehindTheScreenThatNamesThePreferences) {
  const TempFolder folder;
  const FullDisk full;
  drive::Driver driver({.Engine = {.DataFolder = folder.Path()}});
  driver.ExpectError("preferences.db");
  driver.WaitUntil([&] { return !driver.Engine().HaltedBy().empty(); }, "the halt", 5);
  EXPECT_EQ(driver.Engine().HaltedBy(), (folder.Path() / "preferences.db").string());
  driver.Wait(1);
  EXPECT_TRUE(ShowsTheHalt(driver));
  driver.Tap("HaltQuit");
  EXPECT_TRUE(driver.Engine().HasQuit());
}

}  // namespace
}  // namespace ringfall
