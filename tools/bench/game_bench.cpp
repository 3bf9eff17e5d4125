/*
 * Measures the game by playing it: the CPU cost of a match, frame times, launch time and memory.
 * The simulation and frame figures come from a driver inside this process, while launches and
 * memory are measured on child processes that start fresh. The parent learns the peak from the
 * kernel once that child has exited, whereas the growth is worked out and printed by the child
 * itself. A child that cannot be started or does not exit with success becomes an exception here.
 */
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <sstream>

#include "bench/bench.h"
#include "drive/autoplayer.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "game/characters/registry/characters_storage.h"
#include "kestrel/render/renderer.h"
#include "kestrel/scene/scenes.h"

extern char** environ;

namespace ringfall::bench {
namespace {

using core::EConfigProperty;
using Seconds = std::chrono::duration<double>;

// A round length far beyond the settling and measured time together, so that the match does not
// end while it is being measured.
constexpr float kLongMatch = 100000;
// Game seconds measured in each simulated match, after the bots have spread out.
constexpr float kSettleSeconds = 10;
constexpr float kSimulatedSeconds = 180;
constexpr int kSimulationRuns = 3;
constexpr int kMeasuredFrames = 600;
constexpr int kLaunches = 3;
constexpr int kMatchesInARow = 20;
constexpr double kMebibyte = 1 << 20;

// Starts and ends in the Base scene, so it can be played again and again on one driver.
constexpr std::string_view kDeathmatchAndBack = R"(
wait-scene Base
walk-to GameDeathmatch
wait-scene Game
autoplay
wait-visible ToBase 5
tap ToBase
wait-scene Base
)";

// Counts the CPU time of all the threads of this process, so time spent asleep or waiting does not
// enter the figure.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ResidentMib() {
  // Gives free heap memory back to the kernel first; otherwise memory that the game has already
  // released would still count as resident.
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  // Both numbers are in pages, the total size before the resident part: 25600 resident pages of
  // 4096 bytes make 100 MiB.
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMebibyte;
}

app::GameOptions Options(core::ESceneType scene,
                         std::initializer_list<std::pair<EConfigProperty, float>> settings) {
  app::GameOptions options;
  options.Developer.StartScene = scene;
  for (const auto& [property, value] : settings) {
    options.Developer.ConfigOverrides[property] = value;
  }
  return options;
}

void Play(drive::Driver& driver, std::string_view script) {
  // What the script writes here is dropped, so that it does not mix with the figures.
  std::ostringstream ignored;
  drive::RunScript(driver, script, "bench", ignored);
}

// Gives 0 while the scene has no storage of characters, so it can be polled before the match is
// set up.
int CharactersCount(drive::Driver& driver) {
  Container& scene = driver.SceneContainer();
  return scene.Has<game::ICharactersStorage>()
             ? scene.Resolve<game::ICharactersStorage>()->CharactersCount()
             : 0;
}

// CPU seconds for one game second of a Deathmatch that this client masters, drawing nothing.
double SimulationRunCost(int characters) {
  drive::Driver driver(
      Options(core::ESceneType::Game,
              {{EConfigProperty::MaxCharactersCountInDeathmatch, static_cast<float>(characters)},
               {EConfigProperty::RoomRoundDurationDeathmatch, kLongMatch}}));
  driver.WaitScene("Game");
  driver.WaitUntil([&] { return CharactersCount(driver) >= characters; }, "the bots");
  driver.Wait(kSettleSeconds);
  const double start = CpuSeconds();
  driver.Wait(kSimulatedSeconds);
  // Nine CPU seconds over the 180 measured would give 0.05 for one game second.
  return (CpuSeconds() - start) / kSimulatedSeconds;
}

// The match is the same each time, as it is played from the same seed; on a shared machine the
// same work can take a quarter longer in one run than in another, so the cheapest run counts.
double SimulationCost(int characters) {
  double cheapest = SimulationRunCost(characters);
  for (int run = 1; run < kSimulationRuns; ++run) {
    cheapest = std::min(cheapest, SimulationRunCost(characters));
  }
  return cheapest;
}

// Takes a copy, as it sorts. The index is rounded down: of 600 frames, 0.5 picks index 299 and
// 0.99 picks 593; of three launches, 0.5 picks the middle one. The values must not be empty, since
// size() - 1 would wrap around and at() would throw.
double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
  return values.at(index);
}

std::filesystem::path Sibling(std::string_view program);

// Runs one of this program's own measurements in a process of its own, so that it starts with
// nothing of the earlier ones (a fork would inherit their threads' locks), and gives its peak
// resident memory in MiB.
double PeakOfChild(std::string_view measurement) {
  // The child writes to the same standard output, so what was printed before has to leave the
  // buffer first to stay in order.
  std::fflush(stdout);
  std::string program = Sibling("ringfall_bench");
  std::string name(measurement);
  std::array<char*, 3> arguments{program.data(), name.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  rusage usage{};
  // wait4 rather than waitpid, because it also hands over the resource usage of this one child;
  // the usage is read only after a normal exit with success.
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
      wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != EXIT_SUCCESS) {
    throw Error("The measurement {} did not end well", measurement);
  }
  // Linux gives ru_maxrss in KiB: 512000 becomes 500 MiB.
  return static_cast<double>(usage.ru_maxrss) * 1024 / kMebibyte;
}

// Goes by the running executable and not the working directory, so the programs must lie in one
// folder.
std::filesystem::path Sibling(std::string_view program) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

// Wall seconds from starting the game's process to its first frame in the hub.
double LaunchSeconds(const std::filesystem::path& dataFolder) {
  const std::string drive = Sibling("ringfall_drive");
  const std::string data = dataFolder;
  const std::string script = (dataFolder / "launch.play").string();
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before the child reads it.
  std::ofstream(script) << "wait-scene Base\n";
  std::vector<std::string> words{drive, "--data", data, script};
  // These point into the strings of `words`, which must stay alive and unchanged until the child
  // is started.
  std::vector<char*> arguments;
  for (std::string& word : words) {
    arguments.push_back(word.data());
  }
  arguments.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, drive.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != EXIT_SUCCESS) {
    throw Error("{} did not reach the hub", drive);
  }
  // The wait ends when the child exits, so the time includes its shutdown.
  return Seconds(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void BenchSimulation() {
  const double cost24 = SimulationCost(25);
  // The inverse of the cost: 0.05 CPU seconds for a game second means 20 times real time.
  Report("sim_realtime_24", 1 / cost24, "x");
  const double cost100 = SimulationCost(100);
  // Four times the characters: a result of 4 means that the cost grows in step with their number,
  // more than 4 that it grows faster.
  Report("sim_growth_25_100", cost100 / cost24, "x");
}

void BenchFrames() {
  drive::Driver driver(Options(core::ESceneType::Base, {}));
  Play(driver, "wait-scene Base\nwalk-to GameSurvival\nwait-scene Game\n");
  drive::Autoplayer player(driver);
  driver.WaitUntil(
      [&] {
        // The condition also plays: without acting on each check, the player would not get out of
        // the airplane and down to the ground.
        player.Act();
        return driver.IsVisible("JumpButton");
      },
      "the landing");
  Renderer::Current().SetDrawsEveryFrame(true);
  std::vector<double> milliseconds;
  while (milliseconds.size() < kMeasuredFrames) {
    // Outside the timed part, so that the cost of deciding what to touch does not count as frame
    // time.
    player.Act();
    const auto start = std::chrono::steady_clock::now();
    driver.Step();
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  // The median time turned into a rate: 8 ms gives 125 fps.
  Report("frame_fps_p50", 1000 / Percentile(milliseconds, 0.5), "fps");
  Report("frame_ms_p99", Percentile(milliseconds, 0.99), "ms");
}

void BenchLaunch() {
  // The process id keeps two runs at the same time out of each other's data.
  const auto folder =
      std::filesystem::temp_directory_path() / fmt::format("ringfall-bench-{}", getpid());
  std::filesystem::create_directories(folder);
  // The first start also chooses a region; players start again far more often.
  LaunchSeconds(folder);
  std::vector<double> seconds;
  for (int each = 0; each < kLaunches; ++each) {
    seconds.push_back(LaunchSeconds(folder));
  }
  std::filesystem::remove_all(folder);
  Report("launch_s", Percentile(seconds, 0.5), "s");
}

void BenchMemory() {
  Report("peak_mib", PeakOfChild("memory-peak"), "MiB");
  // This child reports its own growth, so the peak that comes back is not used.
  PeakOfChild("memory-growth");
}

// Prints nothing itself: the parent reads the peak after this process has ended. Drawing every
// frame makes the renderer's memory part of it.
void BenchMemoryPeak() {
  drive::Driver driver(
      Options(core::ESceneType::Base, {{EConfigProperty::RoomRoundDurationDeathmatch, 60}}));
  Renderer::Current().SetDrawsEveryFrame(true);
  Play(driver, kDeathmatchAndBack);
  driver.Quit();
}

void BenchMemoryGrowth() {
  drive::Driver driver(
      Options(core::ESceneType::Base, {{EConfigProperty::RoomRoundDurationDeathmatch, 30}}));
  double afterTwo = 0;
  for (int match = 1; match <= kMatchesInARow; ++match) {
    Play(driver, kDeathmatchAndBack);
    // The baseline comes after two matches, so that what the first ones load and keep does not
    // pass for growth; the figure covers the 18 matches that follow.
    if (match == 2) {
      afterTwo = ResidentMib();
    }
  }
  Report("growth_mib_20", ResidentMib() - afterTwo, "MiB");
  driver.Quit();
}

}  // namespace ringfall::bench
