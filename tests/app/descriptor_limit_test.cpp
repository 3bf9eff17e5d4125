#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <list>
#include <sstream>
#include <thread>

#include "app/file_host.h"
#include "app/self_hosting_network.h"
#include "kestrel/io/files.h"
#include "testing/engine_test.h"
#include "testing/raw_client.h"

namespace ringfall::app {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Far above what the server takes under the sanitizers while the test holds its connections.
constexpr size_t kMostResident = size_t{1} << 30;
// Larger than what the system buffers for one connection, so that a download that is not read
// holds its socket and its file open.
constexpr size_t kLargeFile = size_t{1} << 20;
// Each held client's share of the system's buffers, in bytes.
constexpr int kHeldBuffer = 4096;
// Held downloads are dropped 20 s after they connect: answers are tallied before that.
constexpr auto kTallyTime = 10s;

// The real server in a process of its own, started at the given limit of open descriptors and
// killed once its resident memory passes kMostResident.
class ServerProcess {
 public:
  ServerProcess(const std::filesystem::path& files, rlimit descriptors)
      : _output(files.parent_path() / "server.out") {
    const std::string program = (ProgramFolder() / "ringfall_server").string();
    const std::string folder = files.string();
    std::array<const char*, 6> arguments{program.c_str(), "--listen",     "127.0.0.1:0",
                                         "--files",       folder.c_str(), nullptr};
    const int output = open(_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Between fork and exec only calls that take no lock: the test runs threads of its own.
    _pid = fork();
    if (_pid == 0) {
      dup2(output, STDOUT_FILENO);
      close_range(STDERR_FILENO + 1, ~0U, 0);
      setrlimit(RLIMIT_NOFILE, &descriptors);
      execv(arguments[0], const_cast<char* const*>(arguments.data()));
      _exit(127);
    }
    close(output);
    _watchdog = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    _watchdog.request_stop();
    _watchdog.join();
    if (!Ended(0ms)) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
  }

  // 0 when the server has not said where it listens within 60 s.
  int Port() {
    constexpr std::string_view kListening = "Listening on 127.0.0.1:";
    for (const auto start = SteadyClock::now(); SteadyClock::now() - start < 60s && IsRunning();
         std::this_thread::sleep_for(50ms)) {
      std::ifstream output(_output);
      for (std::string line; std::getline(output, line);) {
        if (const size_t at = line.find(kListening); at != std::string::npos) {
          return std::stoi(line.substr(at + kListening.size()));
        }
      }
    }
    return 0;
  }

  bool IsRunning() { return !Ended(0ms) && !_killed; }
  bool WasKilledForItsMemory() const { return _killed; }

  // The server's soft and hard limits of open descriptors, as the system reports them.
  std::string DescriptorLimits() const {
    std::ifstream limits(fmt::format("/proc/{}/limits", _pid));
    for (std::string line; std::getline(limits, line);) {
      if (line.starts_with("Max open files")) {
        std::istringstream fields(line.substr(std::string_view("Max open files").size()));
        std::string soft;
        std::string hard;
        fields >> soft >> hard;
        return soft + " " + hard;
      }
    }
    return "";
  }

  // Asks it to stop as an operator does; its exit status, or -1 when it still runs 5 s later.
  int Stop() {
    kill(_pid, SIGTERM);
    return Ended(5s) && WIFEXITED(*_status) ? WEXITSTATUS(*_status) : -1;
  }

 private:
  // Whether the process has ended within `patience`; keeps its status once it has.
  bool Ended(std::chrono::milliseconds patience) {
    for (const auto start = SteadyClock::now(); !_status; std::this_thread::sleep_for(20ms)) {
      int status = 0;
      if (waitpid(_pid, &status, WNOHANG) == _pid) {
        _status = status;
      } else if (SteadyClock::now() - start >= patience) {
        break;
      }
    }
    return _status.has_value();
  }

  void Watch(const std::stop_token& stop) {
    while (!stop.stop_requested() && !_killed) {
      std::ifstream status(fmt::format("/proc/{}/status", _pid));
      for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:") && (std::stoul(line.substr(6)) << 10) > kMostResident) {
          _killed = true;
          kill(_pid, SIGKILL);
        }
      }
      std::this_thread::sleep_for(50ms);
    }
  }

  std::filesystem::path _output;
  pid_t _pid = 0;
  std::optional<int> _status;
  std::atomic<bool> _killed = false;
  std::jthread _watchdog;
};

// Raises this process's own limit, for the clients, and puts it back.
class ManyDescriptors {
 public:
  ManyDescriptors() {
    getrlimit(RLIMIT_NOFILE, &_previous);
    const rlimit raised{_previous.rlim_max, _previous.rlim_max};
    setrlimit(RLIMIT_NOFILE, &raised);
  }
  ManyDescriptors(const ManyDescriptors&) = delete;
  ManyDescriptors& operator=(const ManyDescriptors&) = delete;
  ~ManyDescriptors() { setrlimit(RLIMIT_NOFILE, &_previous); }

  rlim_t Most() const { return _previous.rlim_max; }

 private:
  rlimit _previous{};
};

// How the held downloads were first answered.
struct Tally {
  int Ok = 0;
  int Busy = 0;  // 503
  int BusyWithoutRetryAfter = 0;
  int Missing = 0;  // 404
  int Other = 0;
  int Unanswered = 0;
};

void Count(std::string_view head, Tally& tally) {
  if (head.starts_with("HTTP/1.1 200")) {
    ++tally.Ok;
  } else if (head.starts_with("HTTP/1.1 503")) {
    ++tally.Busy;
    tally.BusyWithoutRetryAfter += head.find("\r\nRetry-After: ") == std::string_view::npos;
  } else if (head.starts_with("HTTP/1.1 404")) {
    ++tally.Missing;
  } else {
    ++tally.Other;
  }
}

// Reads the beginning of each answer, and no more, for at most kTallyTime.
Tally TallyAnswers(const std::list<RawClient>& clients) {
  constexpr size_t kHead = 1024;
  std::vector<pollfd> waiting;
  for (const RawClient& client : clients) {
    waiting.push_back({client.Socket, POLLIN, 0});
  }
  Tally tally;
  for (const auto start = SteadyClock::now();
       !waiting.empty() && SteadyClock::now() - start < kTallyTime;) {
    poll(waiting.data(), waiting.size(), 100);
    std::erase_if(waiting, [&](const pollfd& client) {
      if (client.revents == 0) {
        return false;
      }
      std::array<char, kHead> head{};
      const ssize_t count = recv(client.fd, head.data(), head.size(), MSG_DONTWAIT);
      Count(std::string_view(head.data(), static_cast<size_t>(std::max<ssize_t>(count, 0))), tally);
      return true;
    });
  }
  tally.Unanswered = static_cast<int>(waiting.size());
  return tally;
}

// Whether a request for the file is answered in full within 10 s: connections that the server
// has not yet seen closed may hold its descriptors meanwhile.
bool ServesSoon(int port, std::string_view id) {
  for (const auto start = SteadyClock::now(); SteadyClock::now() - start < 10s;
       std::this_thread::sleep_for(100ms)) {
    const RawClient client(port);
    client.Send(fmt::format("GET /uc?id={} HTTP/1.1\r\nHost: a\r\n\r\n", id));
    if (client.Answer().starts_with("HTTP/1.1 200")) {
      return true;
    }
  }
  return false;
}

struct LimitCase {
  const char* Name;
  bool HardToo;  // The hard limit is lowered as well, so that the server cannot raise it.
};

class DescriptorLimit : public testing::TestWithParam<LimitCase> {};

// The soft limit of open descriptors that many machines give a process.
constexpr rlim_t kUsualLimit = 1024;

TEST_P(DescriptorLimit, NoFileIsMissingWhileDownloadsHoldEveryDescriptorAndTheServerLives) {
  constexpr int kAddresses = 4;
  constexpr int kHeld = kAddresses * FileHost::kMostFromOneAddress;
  const ManyDescriptors clientsMay;
  // Room for the clients here, and for the server to hold all of them when it may.
  if (clientsMay.Most() < 2 * rlim_t{kHeld} + kUsualLimit) {
    GTEST_SKIP() << "this process may open only " << clientsMay.Most() << " descriptors";
  }
  const TempFolder folder;
  WriteFile(folder.Path() / "hosted/large", std::string(kLargeFile, 'x'));
  WriteFile(folder.Path() / "hosted/small", "small");
  const rlim_t hard = GetParam().HardToo ? kUsualLimit : clientsMay.Most();
  ServerProcess server(folder.Path() / "hosted", {kUsualLimit, hard});
  const int port = server.Port();
  ASSERT_NE(port, 0) << "the server did not start";

  std::list<RawClient> held;
  for (int client = 0; client < kHeld; ++client) {
    held.emplace_back(port, kOtherLoopback + static_cast<in_addr_t>(client % kAddresses),
                      kHeldBuffer)
        .Send("GET /uc?id=large HTTP/1.1\r\nHost: a\r\n\r\n");
  }
  const Tally tally = TallyAnswers(held);
  EXPECT_EQ(tally.Missing, 0) << "of " << kHeld;
  EXPECT_EQ(tally.Other + tally.BusyWithoutRetryAfter, 0);
  EXPECT_GT(tally.Ok, 0);
  if (GetParam().HardToo) {
    EXPECT_GT(tally.Busy, 0);
  } else {
    EXPECT_EQ(server.DescriptorLimits(), fmt::format("{} {}", hard, hard));
    EXPECT_EQ(tally.Ok, kHeld);
  }
  std::cout << fmt::format("{} held: {} whole, {} busy, {} missing, {} other, {} unanswered\n",
                           kHeld, tally.Ok, tally.Busy, tally.Missing, tally.Other,
                           tally.Unanswered);

  EXPECT_TRUE(server.IsRunning());
  held.clear();
  EXPECT_TRUE(ServesSoon(port, "small"));
  EXPECT_FALSE(server.WasKilledForItsMemory());
  EXPECT_EQ(server.Stop(), EXIT_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Server, DescriptorLimit,
                         testing::Values(LimitCase{"Raised", false}, LimitCase{"Held", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A game that may host its own server raises the limit as the server does, before it hosts.
TEST(HostingGame, RaisesItsDescriptorLimit) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_max <= kUsualLimit) {
    GTEST_SKIP() << "the hard limit is " << limit.rlim_max;
  }
  // In a process of its own, which alone runs at the lowered limit.
  const pid_t game = fork();
  if (game == 0) {
    const rlimit usual{kUsualLimit, limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &usual);
    const SelfHostingNetwork network({.Listen = {"127.0.0.1", 0}});
    rlimit raised{};
    getrlimit(RLIMIT_NOFILE, &raised);
    _exit(raised.rlim_cur == limit.rlim_max ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = -1;
  waitpid(game, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << status;
}

}  // namespace
}  // namespace ringfall::app
