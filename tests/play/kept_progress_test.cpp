#include "kestrel/io/files.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "testing/engine_test.h"
#include "testing/survival_match.h"

// Saved progress that could not be read as it was stored is told in the hub, once, naming where it
// is kept.
namespace ringfall {
namespace {

std::string ShownMessage(drive::Driver& driver) {
  for (const auto& [path, text] : driver.State()["texts"].Members()) {
    if (path.ends_with("MessageBox/Frame/Body/Message")) {
      return text.AsString();
    }
  }
  return "";
}

// Enters the hub and closes the box that tells of the saved progress; the message, or nothing.
std::string TakeNotice(drive::Driver& driver) {
  driver.WaitScene("Base");
  driver.Wait(1);
  const std::string message = ShownMessage(driver);
  if (!message.empty()) {
    driver.Tap("Buttons/Cancel");
    driver.Wait(0.5f);
    EXPECT_EQ(ShownMessage(driver), "");
  }
  return message;
}

TEST(KeptProgress, IsToldOnceInTheHubNamingWhereItIsKept) {
  const TempFolder folder;
  const std::filesystem::path file = std::filesystem::absolute(folder.Path() / "preferences.db");
  WriteFile(file, std::string(5000, 'x'));
  drive::Driver driver({.Engine = {.DataFolder = folder.Path()}});
  EXPECT_EQ(TakeNotice(driver),
            fmt::format("Your saved progress could not be read, so the game has begun it anew. The "
                        "damaged file is kept as {}.damaged.",
                        file.string()));
  driver.Restart();
  EXPECT_EQ(TakeNotice(driver), "");

  ServiceOf<services::IPlayerPrefsSecure>(driver)->SetString("currencyStorage",
                                                             R"({"Soft":488.5})");
  driver.Restart();
  EXPECT_EQ(
      TakeNotice(driver),
      fmt::format("Part of your saved progress could not be read as it was stored. What could "
                  "be read is shown, and the rest is kept in {} under currencyStorage.damaged.",
                  file.string()));
  EXPECT_EQ(SoftCurrency(driver), 488);
  driver.Restart();
  EXPECT_EQ(TakeNotice(driver), "");
}

}  // namespace
}  // namespace ringfall
