#include "drive/driver.h"
#include "kestrel/io/files.h"
#include "kestrel/io/resources.h"
#include "kestrel/ui/immediate_gui.h"
#include "kestrel/ui/ui.h"
#include "testing/engine_test.h"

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

}  // namespace
}  // namespace ringfall
