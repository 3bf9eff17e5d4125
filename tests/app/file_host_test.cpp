/*
 * Tests the file host over real loopback sockets, along with the HTTP client that fetches from it.
 * Ordinary requests go through Fetch; RawClient writes bytes by hand for malformed, endless, slow
 * or abandoned requests, and Hoarders keeps many such clients busy on a thread of its own. The
 * fixture starts a host on a free port, over a folder inside a temporary one. Several tests
 * measure real time, so their limits leave room between what the host should need and what a stuck
 * one would take.
 */
#include "app/file_host.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <list>
#include <thread>

#include "kestrel/io/files.h"
#include "kestrel/io/http_request.h"
#include "testing/engine_test.h"
#include "testing/memory_cap.h"

namespace ringfall::app {
namespace {

// The first poll must find the request still under way and the second must find it finished, so
// the second call has to wait for the outcome. NeverWaitsOnTheRealClock covers the other case,
// where polls do not wait.
HttpResponse Fetch(int port, std::string_view path, HttpLimits limits = {}) {
  HttpRequest request(fmt::format("http://127.0.0.1:{}{}", port, path), limits);
  EXPECT_FALSE(request.IsDone());
  EXPECT_TRUE(request.IsDone());
  return request.Response();
}

// Takes connections and never answers.
struct SilentServer {
  SilentServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The system completes connections for a listening socket by itself, so clients connect
    // although nothing is ever accepted.
    listen(Socket, 4);
    getsockname(Socket, reinterpret_cast<sockaddr*>(&address), &size);
    Port = ntohs(address.sin_port);
  }
  ~SilentServer() { close(Socket); }

  int Socket = socket(AF_INET, SOCK_STREAM, 0);
  int Port = 0;
};

// Another address of this machine, for clients that are not the honest one.
constexpr in_addr_t kOtherLoopback = INADDR_LOOPBACK + 1;

// A plain client on loopback, for what the game's own client never sends.
struct RawClient {
  // Binding to a source address first decides which client the host takes this for, since it
  // limits connections by address. The source port stays 0, so the system picks one.
  explicit RawClient(int port, in_addr_t from = INADDR_LOOPBACK) {
    const sockaddr_in source{.sin_family = AF_INET, .sin_addr = {htonl(from)}};
    EXPECT_EQ(bind(Socket, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // So that a test fails rather than hangs on a server that never answers or never reads.
    const timeval patience{.tv_sec = 10};
    setsockopt(Socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(Socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  }
  ~RawClient() { close(Socket); }

  // MSG_NOSIGNAL turns a write to a closed connection into a failed send; without it SIGPIPE would
  // end the whole test process. False also when only part was sent.
  bool Send(std::string_view text) const {
    return send(Socket, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text);
  }
  // Whether the server has ended the connection, waiting at most `seconds` for it. Reads and
  // drops what it says before that.
  bool IsClosed(double seconds) const {
    pollfd watched{Socket, POLLIN, 0};
    std::array<char, 4096> bytes{};
    while (poll(&watched, 1, static_cast<int>(seconds * 1000)) > 0) {
      // Zero is an orderly end and a negative count a reset; both mean closed. With `seconds` at
      // 0, poll only looks at what has already arrived.
      if (recv(Socket, bytes.data(), bytes.size(), MSG_DONTWAIT) <= 0) {
        return true;
      }
    }
    return false;
  }
  // All that comes until the server closes the connection.
  std::string Answer() const {
    std::string answer;
    std::array<char, 4096> bytes{};
    // Ends on a close, but also on an error or after 10 s of silence, so the text may be cut
    // short.
    for (ssize_t count = 0; (count = recv(Socket, bytes.data(), bytes.size(), 0)) > 0;) {
      answer.append(bytes.data(), static_cast<size_t>(count));
    }
    return answer;
  }

  int Socket = socket(AF_INET, SOCK_STREAM, 0);
};

// A request that never ends: what it has sent so far is a valid beginning.
constexpr std::string_view kUnfinished = "GET /time HTTP/1.1\r\nHost: a\r\nX-Pad: ";

// How long a plain request for the time takes to be answered in full, or nothing when its answer
// is not a 200.
std::optional<std::chrono::duration<double>> TimeToAnswer(int port) {
  // The clock covers connecting, the answer and the server's closing of the connection, since
  // Answer reads up to that.
  const auto start = std::chrono::steady_clock::now();
  const RawClient client(port);
  client.Send("GET /time HTTP/1.1\r\nHost: a\r\n\r\n");
  if (!client.Answer().starts_with("HTTP/1.1 200")) {
    return std::nullopt;
  }
  return std::chrono::steady_clock::now() - start;
}

// Clients that hold connections and ask nothing, from another address, and that connect again as
// soon as they are dropped: the idle ones say nothing, the slow ones trickle a request.
class Hoarders {
 public:
  Hoarders(int port, int idle, int slow)
      : _thread([this, port, idle, slow] { Run(port, idle, slow); }) {}
  ~Hoarders() {
    // Set before the join, or Run would never leave its loop.
    _stopped = true;
    _thread.join();
  }

  int Reconnections() const { return _reconnections; }

 private:
  void Run(int port, int idle, int slow) {
    std::vector<std::unique_ptr<RawClient>> clients(static_cast<size_t>(idle + slow));
    while (!_stopped) {
      for (size_t client = 0; client < clients.size(); ++client) {
        const bool isSlow = client < static_cast<size_t>(slow);
        if (clients[client] && !clients[client]->IsClosed(0)) {
          if (isSlow) {
            clients[client]->Send("a");
          }
          continue;
        }
        // A null place is a first connection and is not counted; only a dropped client's
        // replacement is.
        _reconnections += clients[client] != nullptr;
        clients[client] = std::make_unique<RawClient>(port, kOtherLoopback);
        if (isSlow) {
          clients[client]->Send(kUnfinished);
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  }

  std::atomic<bool> _stopped = false;
  std::atomic<int> _reconnections = 0;
  // Declared last, because the thread starts in its initializer and uses the two members above at
  // once.
  std::thread _thread;
};

class FileHostTest : public EngineTest {
 protected:
  TempFolder _folder;
  // Declared after the folder, so it is destroyed before the folder is. Serving a subfolder leaves
  // room beside it for files that must stay out of reach.
  FileHost _host{"127.0.0.1", 0, _folder.Path() / "hosted"};
};

TEST_F(FileHostTest, ServesFilesByCheckedIdOnly) {
  WriteFile(_folder.Path() / "hosted/file_1", "content");
  WriteFile(_folder.Path() / "hosted/folder/inner", "inner");
  WriteFile(_folder.Path() / "secret", "secret");

  const HttpResponse found = Fetch(_host.Port(), "/uc?id=file_1&export=download");
  EXPECT_EQ(found.Error, "");
  EXPECT_EQ(found.Body, "content");

  // An id that is not allowed gives 400; one that is allowed but names no file gives 404, even if
  // a folder has that name. %2F decodes to a slash, so the id has to be checked after decoding.
  const std::pair<const char*, int> refused[] = {
      {"/uc?id=absent", 404},      {"/uc?id=folder", 404}, {"/uc?id=../secret", 400},
      {"/uc?id=..%2Fsecret", 400}, {"/uc", 400},           {"/file_1", 404}};
  for (const auto& [path, status] : refused) {
    const HttpResponse response = Fetch(_host.Port(), path);
    EXPECT_EQ(response.Status, status) << path;
    EXPECT_NE(response.Error, "") << path;
  }
}

TEST_F(FileHostTest, TellsTheTimeAndRefusesToShareItsPort) {
  EXPECT_TRUE(Fetch(_host.Port(), "/time").Header("date").value_or("").ends_with(" GMT"));
  EXPECT_THROWS_TEXT(FileHost("127.0.0.1", _host.Port(), _folder.Path()), "Cannot serve files");
}

TEST_F(FileHostTest, RequestsFailBeyondTheirLimits) {
  WriteFile(_folder.Path() / "hosted/big", std::string(1001, 'x'));
  // The limit is inclusive: 1001 bytes pass at 1001 and fail at 1000.
  EXPECT_EQ(Fetch(_host.Port(), "/uc?id=big", {.MaxBytes = 1001}).Error, "");
  EXPECT_NE(Fetch(_host.Port(), "/uc?id=big", {.MaxBytes = 1000}).Error, "");
  // The temporary server lives until the whole statement ends, so its socket stays open during the
  // fetch.
  EXPECT_NE(Fetch(SilentServer().Port, "/", {.TimeoutSeconds = 0.05f}).Error, "");
}

TEST_F(FileHostTest, ServesOneRangeAndRefusesLists) {
  WriteFile(_folder.Path() / "hosted/file_1", "content");
  // Grows to 800 ranges in one header, each asking for the whole file.
  std::string many = "0-6";
  for (int range = 1; range < 800; ++range) {
    many += ",0-6";
  }
  struct Case {
    std::string Range;
    std::string Status;
    std::string Body;
  };
  // The file's seven bytes are numbered 0 to 6: 1-3 is "ont", -2 is the last two, and 7- begins
  // just past the end.
  const Case cases[] = {{"bytes=1-3", "206", "ont"},
                        {"bytes=-2", "206", "nt"},
                        {"bytes=7-", "416", ""},
                        {"bytes=0-1,3-4", "416", ""},
                        {"bytes=" + many, "416", ""}};
  for (const auto& [range, status, body] : cases) {
    const RawClient client(_host.Port());
    client.Send(fmt::format("GET /uc?id=file_1 HTTP/1.1\r\nHost: a\r\nRange: {}\r\n\r\n", range));
    const std::string answer = client.Answer();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 " + status))
        << range.substr(0, 20) << ": " << answer.substr(0, 200);
    EXPECT_EQ(answer.substr(answer.find("\r\n\r\n") + 4), body) << range.substr(0, 20);
    EXPECT_EQ(answer.find("multipart"), std::string::npos) << range.substr(0, 20);
  }
}

TEST_F(FileHostTest, AnswersBesideSlowAndIdleConnections) {
  constexpr int kIdle = 100;
  constexpr int kSlow = 4;
  std::list<RawClient> others;
  for (int client = 0; client < kIdle + kSlow; ++client) {
    others.emplace_back(_host.Port());
  }
  for (auto slow = others.begin(); slow != std::next(others.begin(), kSlow); ++slow) {
    slow->Send(kUnfinished);
  }
  const HttpResponse answer = Fetch(_host.Port(), "/time", {.TimeoutSeconds = 3});
  EXPECT_EQ(answer.Error, "");
  EXPECT_EQ(answer.Status, 200);
}

TEST_F(FileHostTest, DropsARequestThatTrickles) {
  const RawClient client(_host.Port());
  client.Send(kUnfinished);
  const auto start = std::chrono::steady_clock::now();
  // A byte each 100 ms keeps any timeout of single reads from ending it.
  while (client.Send("a") && !client.IsClosed(0.1) &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(8)) {
  }
  EXPECT_TRUE(client.IsClosed(0)) << "still open after 8 s";
}

TEST_F(FileHostTest, DropsAClientThatReadsTooSlowly) {
  // 32 MiB is 32768 reads of 1 KiB, about 55 minutes at one each 100 ms, so the loop cannot finish
  // the file within its 25 s.
  WriteFile(_folder.Path() / "hosted/big", std::string(size_t{32} << 20, 'x'));
  const RawClient client(_host.Port());
  client.Send("GET /uc?id=big HTTP/1.1\r\nHost: a\r\n\r\n");
  const auto start = std::chrono::steady_clock::now();
  std::array<char, 1024> bytes{};
  // A kilobyte each 100 ms would take nine hours.
  while (recv(client.Socket, bytes.data(), bytes.size(), 0) > 0 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(25)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25));
}

TEST_F(FileHostTest, StopsAtOnceWhateverTheClientsDo) {
  // More than the socket buffers hold, so that a client that does not read holds up the answer.
  WriteFile(_folder.Path() / "hosted/big", std::string(size_t{32} << 20, 'x'));
  auto host = std::make_unique<FileHost>("127.0.0.1", 0, _folder.Path() / "hosted");
  std::list<RawClient> clients;
  for (int client = 0; client < 200; ++client) {
    clients.emplace_back(host->Port()).Send(client % 2 ? kUnfinished : "");
  }
  clients.emplace_back(host->Port()).Send("GET /uc?id=big HTTP/1.1\r\nHost: a\r\n\r\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::atomic<bool> stopped = false;
  // Destroyed on another thread, so that a host that hangs fails the check below instead of
  // stopping the test there.
  std::thread stopping([&] {
    host.reset();
    stopped = true;
  });
  const auto start = std::chrono::steady_clock::now();
  while (!stopped && std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(stopped) << "still serving 2 s after being stopped";
  // Closing the clients first lets a host that was waiting for them finish, so that the join can
  // return.
  clients.clear();
  stopping.join();
}

TEST_F(FileHostTest, RefusesMalformedAndOversizedRequests) {
  const std::string longLine =
      "GET /uc?id=" + std::string(20000, 'x') + " HTTP/1.1\r\nHost: a\r\n\r\n";
  const std::string longHead =
      "GET /time HTTP/1.1\r\nHost: a\r\nX-Pad: " + std::string(20000, 'x') + "\r\n\r\n";
  // The status tells which part was refused: 413 a body of either form, 414 the request line, 431
  // the headers, 400 a line without a colon, 416 a range in another unit than bytes.
  const std::pair<std::string, std::string> cases[] = {
      {"GET /time HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\nhello", "413"},
      {"POST /time HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: "
       "chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
       "413"},
      {longLine, "414"},
      {longHead, "431"},
      {"GET /time HTTP/1.1\r\nHost: a\r\nNo colon\r\n\r\n", "400"},
      {"GET /time HTTP/1.1\r\nHost: a\r\nRange: lines=1-2\r\n\r\n", "416"}};
  for (const auto& [request, status] : cases) {
    const RawClient client(_host.Port());
    client.Send(request);
    const std::string answer = client.Answer();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 " + status))
        << request.substr(0, 40) << ": " << answer.substr(0, 100);
  }
}

TEST_F(FileHostTest, RefusesHeadsThatNeverEndWithoutGrowing) {
  constexpr int kFloods = 8;
  constexpr size_t kMostToSend = size_t{256} << 20;
  std::string lines;
  // Each line is 1009 bytes, so 65 of them, 65585 bytes, go out with each send.
  while (lines.size() < 65536) {
    lines += "X-Pad: " + std::string(1000, 'a') + "\r\n";
  }
  // The host runs in this process, so what it stores shows up here.
  const size_t before = ResidentBytes();
  std::atomic<size_t> grownBy = 0;
  std::vector<std::thread> floods;
  for (int flood = 0; flood < kFloods; ++flood) {
    floods.emplace_back([&] {
      const RawClient client(_host.Port());
      size_t sent = 0;
      for (client.Send("GET /time HTTP/1.1\r\nHost: a\r\n");
           sent < kMostToSend && client.Send(lines); sent += lines.size()) {
        grownBy = std::max<size_t>(grownBy, ResidentBytes() - std::min(before, ResidentBytes()));
      }
      EXPECT_LT(sent, kMostToSend) << "never refused";
      const std::string answer = client.Answer();
      // The host may close with input unread, and the reset that follows can discard the 431
      // before it is read, so an empty answer is accepted too.
      EXPECT_TRUE(answer.empty() || answer.starts_with("HTTP/1.1 431")) << answer.substr(0, 100);
      EXPECT_TRUE(client.IsClosed(1));
    });
  }
  for (std::thread& flood : floods) {
    flood.join();
  }
  EXPECT_LT(grownBy, size_t{50} << 20);
}

TEST_F(FileHostTest, AnswersTheTimeAtOnceWhileOthersHoardConnections) {
  const Hoarders hoarders(_host.Port(), 200, 20);
  std::vector<double> seconds;
  // Long enough for the hoarders to be dropped at their deadline and to connect again.
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(7)) {
    const auto taken = TimeToAnswer(_host.Port());
    ASSERT_TRUE(taken);
    seconds.push_back(taken->count());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  // First connections do not count, so 220 clients dropped once each give 220.
  EXPECT_GT(hoarders.Reconnections(), 200);
  std::ranges::sort(seconds);
  // The median is held to 0.1 s and the slowest answer to 1 s, so a single answer may lag a
  // little.
  EXPECT_LT(seconds[seconds.size() / 2], 0.1);
  EXPECT_LT(seconds.back(), 1.0);
}

TEST_F(FileHostTest, ClosesConnectionsBeyondWhatOneAddressMayHold) {
  std::list<RawClient> crowd;
  for (int client = 0; client < FileHost::kMostFromOneAddress; ++client) {
    crowd.emplace_back(_host.Port(), kOtherLoopback);
  }
  // One past the allowance is closed, while the last one within it stays open and another address
  // is still served.
  EXPECT_TRUE(RawClient(_host.Port(), kOtherLoopback).IsClosed(2));
  EXPECT_FALSE(crowd.back().IsClosed(0));
  EXPECT_TRUE(TimeToAnswer(_host.Port()));
}

TEST(FileHost, ServesOnOneThread) {
  const auto threads = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
  };
  const auto before = threads();
  const TempFolder folder;
  const FileHost host("127.0.0.1", 0, folder.Path());
  EXPECT_LE(threads(), before + 1);
}

TEST(HttpRequest, NeverWaitsOnTheRealClock) {
  Engine engine({.DeviceClock = Clock::Real()});
  const SilentServer server;
  HttpRequest request(fmt::format("http://127.0.0.1:{}/", server.Port));
  // Ten polls in a row must return with the request still open, as a game's frames would make
  // them.
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_FALSE(request.IsDone());
  }
}

}  // namespace
}  // namespace ringfall::app
