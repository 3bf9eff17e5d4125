#include "core/wallet/currency_storage.h"
#include "liveops/counters/game_statistic_storage.h"
#include "testing/full_disk.h"
#include "testing/survival_match.h"
#include "testing/task_catalogue.h"

// Whatever pays the player, or is paid for, is shown as done only once it is stored: on a full
// disk the coins, the button and the rest stay as they were, and the same press works once there
// is room again.
namespace ringfall {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTaskButton = "DailyTask1/Content/TaskButton";
constexpr const char* kNotice = "Your progress could not be saved: the disk may be full.";
// Seconds of play, with the matches below, after which the shipped offer is shown.
constexpr float kOfferPlaySeconds = 300;

class PaidOnAFullDisk;

struct Payment {
  std::string Name;
  void (*Prepare)(PaidOnAFullDisk&);
  // Pressed in turn; the last button pays.
  std::vector<std::string> Taps;
  // Pressable until it is paid.
  std::string Button;
  int Coins;
  bool ShowsAward;
};

void PrintTo(const Payment& payment, std::ostream* out) {
  *out << payment.Name;
}

class PaidOnAFullDisk : public testing::TestWithParam<Payment> {
 public:
  PaidOnAFullDisk() { EnterHub(); }

  void EnterHub() {
    UseCatalogue({TaskOf(1, liveops::EDailyTasksType::PlayDeatmatch, 1)});
    _driver.WaitScene("Base");
    _driver.Wait(1);
  }
  void KillAndEnterHub() {
    _driver.KillAndRestart();
    EnterHub();
  }
  void Press(const std::vector<std::string>& buttons) {
    for (const std::string& button : buttons) {
      _driver.Tap(button);
      _driver.Wait(0.5f);
    }
  }
  // As the game holds it; `SoftCurrency` tells what is stored.
  int Balance() {
    return ServiceOf<core::IWallet>(_driver)->GetCurrency(core::ECurrencyType::Soft);
  }
  std::string ShownMessage() {
    for (const auto& [path, text] : _driver.State()["texts"].Members()) {
      if (path.ends_with("MessageBox/Frame/Body/Message")) {
        return text.AsString();
      }
    }
    return "";
  }

  drive::Driver _driver;
};

void CompleteTask(PaidOnAFullDisk& test) {
  const auto tasks = ServiceOf<liveops::IDailyTasksProgressStorage>(test._driver);
  tasks->AddProgress(liveops::EDailyTasksType::PlayDeatmatch, 1);
  tasks->SaveTasks();
  test.KillAndEnterHub();
}

void MakeTaskSkippable(PaidOnAFullDisk& test) {
  ServiceOf<core::IWallet>(test._driver)->AddCurrency(core::ECurrencyType::Soft, 50);
  Clock::Current().ShiftDate(30min);
  test._driver.Wait(0.2f);
}

void PlayForAnOffer(PaidOnAFullDisk& test) {
  test._driver.Pause(0.1f);
  test._driver.Wait(kOfferPlaySeconds);
  for (int match = 0; match < 2; ++match) {
    ServiceOf<liveops::IGameStatisticStorage>(test._driver)
        ->Increment(liveops::EStatisticType::GameStart);
  }
  test._driver.Restart();
  test.EnterHub();
}

TEST_P(PaidOnAFullDisk, IsNotShownAsPaidUntilItIsStored) {
  const Payment& payment = GetParam();
  if (payment.Prepare != nullptr) {
    payment.Prepare(*this);
  }
  const int coins = SoftCurrency(_driver);
  ASSERT_TRUE(_driver.IsPressable(payment.Button));
  {
    const FullDisk full;
    Press(payment.Taps);
    EXPECT_FALSE(_driver.IsVisible("Award"));
    EXPECT_EQ(ShownMessage(), kNotice);
    EXPECT_EQ(SoftCurrency(_driver), coins);
    EXPECT_EQ(Balance(), coins);
    _driver.Tap("Buttons/Cancel");
    _driver.Wait(0.5f);
  }
  EXPECT_TRUE(_driver.IsPressable(payment.Button));
  Press(payment.Taps);
  EXPECT_EQ(_driver.IsVisible("Award"), payment.ShowsAward);
  EXPECT_EQ(Balance(), coins + payment.Coins);
  if (payment.ShowsAward) {
    _driver.Tap("Accept");
  }
  KillAndEnterHub();
  EXPECT_EQ(SoftCurrency(_driver), coins + payment.Coins);
  EXPECT_FALSE(_driver.IsPressable(payment.Button));
}

INSTANTIATE_TEST_SUITE_P(
    Payments, PaidOnAFullDisk,
    testing::Values(
        Payment{"LeagueReward", nullptr, {"LeagueReward"}, "LeagueReward", 100, true},
        Payment{"TaskReward", CompleteTask, {kTaskButton}, kTaskButton, 100, true},
        Payment{"TaskSkip", MakeTaskSkippable, {kTaskButton, "Apply"}, kTaskButton, 100 - 50, true},
        Payment{"Offer", PlayForAnOffer, {"OfferButton", "TakeOffer"}, "OfferButton", 150, false}),
    [](const testing::TestParamInfo<Payment>& info) { return info.param.Name; });

}  // namespace
}  // namespace ringfall
