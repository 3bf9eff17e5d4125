#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "core/profile/shared_data.h"
#include "core/wallet/currency_storage.h"
#include "game/bots/bot_match.h"
#include "liveops/daily_tasks/task_slots.h"
#include "shop/skins/shop_skins_data_provider.h"
#include "shop/skins/shop_skins_storage.h"
#include "testing/engine_test.h"
#include "testing/long_form.h"
#include "testing/task_catalogue.h"

// A game that keeps changing and saving the profile, the wallet, the owned skins and the daily
// tasks is killed at a random moment, again and again, and started anew on the same folder each
// time. Each of the four must then load without a warning, as the save before the kill left it or
// as the one that the kill cut short would have.
//
// CI kills it 10 times; RINGFALL_LONG=1 asks for 200 kills.
namespace ringfall {
namespace {

using core::ECurrencyType;

constexpr Endurance<int> kKills{10, 200};
// After the game is ready. A round of saves takes about a millisecond with the sanitizers, so most
// kills land many rounds in, and many of them inside a save.
constexpr int kLongestDelayMicroseconds = 30'000;
// Real seconds for a game to start, check and save its first round.
constexpr int kStartTimeoutMs = 120'000;
constexpr auto kTaskType = liveops::EDailyTasksType::PlayDeatmatch;
// A skin paid for in videos, whose count is kept.
constexpr const char* kCountedSkin = "Viking";

// Round `r` stores `r` in each of the four, so that what loads tells which save it came from.
class Saves {
 public:
  explicit Saves(drive::Driver& driver)
      : _profile(ServiceOf<core::SharedData>(driver)),
        _wallet(ServiceOf<core::IWallet>(driver)),
        _skins(ServiceOf<shop::IShopSkinsStorage>(driver)),
        _tasks(ServiceOf<liveops::IDailyTasksProgressStorage>(driver)) {
    for (const auto& skin : ServiceOf<shop::IShopSkinsDataProvider>(driver)->GetShopSkinDatas()) {
      if (!skin->IsDefault && skin->Name != kCountedSkin) {
        _buyable.push_back(skin->Name);
      }
    }
  }

  void Save(int round) {
    _profile->Kills = round;
    _profile->PlayerNickname = NicknameOf(round);
    _profile->Save();

    const int soft = _wallet->GetCurrency(ECurrencyType::Soft);
    if (round >= soft) {
      _wallet->AddCurrency(ECurrencyType::Soft, round - soft);
    } else {
      _wallet->SpendCurrency(ECurrencyType::Soft, soft - round);
    }

    _skins->AddSkin(_buyable.at(round % _buyable.size()));
    _skins->AddGetProgress(kCountedSkin, round - _skins->GetGetProgress(kCountedSkin));
    _skins->Save();

    auto slot = std::make_shared<liveops::DailyTaskProgressData>(*Slot());
    slot->Progress = round;
    _tasks->SetDailyTaskProgressData(slot);
    _tasks->SaveTasks();
  }

  // What is wrong when the last round begun is `newest`, or nothing.
  std::string Fault(int newest) const {
    const auto isOldOrNew = [&](int round) { return round == newest - 1 || round == newest; };
    if (!isOldOrNew(_profile->Kills) || _profile->PlayerNickname != NicknameOf(_profile->Kills)) {
      return fmt::format("the profile holds {} kills and the name {}", _profile->Kills,
                         _profile->PlayerNickname);
    }
    if (const int soft = _wallet->GetCurrency(ECurrencyType::Soft); !isOldOrNew(soft)) {
      return fmt::format("the wallet holds {} coins", soft);
    }
    if (const int videos = _skins->GetGetProgress(kCountedSkin); !isOldOrNew(videos)) {
      return fmt::format("the skins' videos count {}", videos);
    }
    if (newest > 1 && !_skins->SkinThereIs(BoughtIn(newest - 1))) {
      return fmt::format("the skin {} is not owned", BoughtIn(newest - 1));
    }
    if (!Slot() || !isOldOrNew(Slot()->Progress)) {
      return fmt::format("the task's progress is {}", Slot() ? Slot()->Progress : -1);
    }
    return {};
  }

 private:
  static std::string NicknameOf(int round) { return fmt::format("Saver{}", round); }
  std::string BoughtIn(int round) const { return _buyable.at(round % _buyable.size()); }
  liveops::IDailyTasksProgressStorage::Progress Slot() const {
    return _tasks->GetDailyTaskProgressDataByRank(1);
  }

  std::shared_ptr<core::SharedData> _profile;
  std::shared_ptr<core::IWallet> _wallet;
  std::shared_ptr<shop::IShopSkinsStorage> _skins;
  std::shared_ptr<liveops::IDailyTasksProgressStorage> _tasks;
  std::vector<std::string> _buyable;
};

// The warnings and errors of the game's log file.
std::string Complaints(const std::filesystem::path& log) {
  std::ifstream file(log);
  std::string complaints;
  for (std::string line; std::getline(file, line);) {
    if (line.find(" warning: ") != line.npos || line.find(" error: ") != line.npos) {
      complaints += line + '\n';
    }
  }
  return complaints;
}

// A child process that starts the game on the folder, checks what it loads, saves round `newest`
// again and reports "ready", then saves one round after another until it is killed. It reports
// each round before saving it, and "failed: WHY" when something is wrong.
class Saver {
 public:
  Saver(const std::filesystem::path& folder, int newest, bool onlyCheck) {
    int ends[2];
    if (pipe(ends) != 0) {
      throw Error("No pipe");
    }
    _pid = fork();
    if (_pid == 0) {
      close(ends[0]);
      Run(ends[1], folder, newest, onlyCheck);
    }
    close(ends[1]);
    _reports = ends[0];
  }
  ~Saver() {
    if (_pid > 0) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
    close(_reports);
  }

  // The reason when the game did not get ready.
  std::string WaitUntilReady() {
    while (_read.find("ready\n") == _read.npos) {
      pollfd readable{.fd = _reports, .events = POLLIN};
      if (poll(&readable, 1, kStartTimeoutMs) != 1) {
        return "The game did not get ready in time";
      }
      if (!ReadSome()) {
        return "The game ended before it was ready: " + _read;
      }
    }
    return {};
  }

  // The last round begun.
  int Kill() {
    const pid_t pid = std::exchange(_pid, 0);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    while (ReadSome()) {
    }
    const std::size_t line = _read.rfind("round ");
    return std::stoi(_read.substr(line + 6));
  }

  int RoundsBegun() const {
    int count = 0;
    for (std::size_t at = _read.find("round "); at != _read.npos;
         at = _read.find("round ", at + 1)) {
      ++count;
    }
    return count;
  }

 private:
  [[noreturn]] static void Run(int reports, const std::filesystem::path& folder, int newest,
                               bool onlyCheck) {
    const auto report = [&](const std::string& text) {
      const std::string line = text + '\n';
      if (write(reports, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        _exit(2);
      }
    };
    try {
      for (const char* name : {"game.log", "game.1.log"}) {
        std::filesystem::remove(folder / name);
      }
      app::GameOptions options;
      options.Engine.DataFolder = folder;
      drive::Driver driver(options);
      UseCatalogue({TaskOf(1, kTaskType, 1'000'000'000)});
      driver.WaitScene("Base");
      Saves saves(driver);
      std::string fault = newest > 0 ? saves.Fault(newest) : "";
      if (fault.empty() && !Complaints(folder / "game.log").empty()) {
        fault = "the log complains:\n" + Complaints(folder / "game.log");
      }
      if (!fault.empty()) {
        report(fmt::format("failed: after round {}, {}", newest, fault));
        _exit(1);
      }
      const int first = std::max(newest, 1);
      saves.Save(first);
      report(fmt::format("round {}\nready", first));
      for (int round = first + 1; !onlyCheck; ++round) {
        report(fmt::format("round {}", round));
        saves.Save(round);
      }
    } catch (const std::exception& exception) {
      report(fmt::format("failed: {}", exception.what()));
    }
    _exit(0);
  }

  bool ReadSome() {
    char buffer[4096];
    const ssize_t count = read(_reports, buffer, sizeof buffer);
    _read.append(buffer, std::max<ssize_t>(count, 0));
    return count > 0;
  }

  pid_t _pid;
  int _reports = -1;
  std::string _read;
};

TEST(KillWhileSaving, EverySavedItemLoadsAsItWasBeforeOrAfterTheCutSave) {
  const kestrel::TempFolder folder;
  const int kills = kKills.Chosen();
  std::mt19937 random(13);
  std::uniform_int_distribution<int> delay(0, kLongestDelayMicroseconds);
  int newest = 0;
  int rounds = 0;
  for (int kill = 0; kill < kills; ++kill) {
    Saver saver(folder.Path(), newest, false);
    ASSERT_EQ(saver.WaitUntilReady(), "") << "after kill " << kill;
    usleep(delay(random));
    newest = saver.Kill();
    rounds += saver.RoundsBegun();
  }
  Saver checker(folder.Path(), newest, true);
  EXPECT_EQ(checker.WaitUntilReady(), "") << "after the last kill";
  std::cout << kills << " kills, " << rounds << " rounds of saves begun\n";
}

}  // namespace
}  // namespace ringfall
