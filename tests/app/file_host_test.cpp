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

namespace ringfall::app {
namespace {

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
    listen(Socket, 4);
    getsockname(Socket, reinterpret_cast<sockaddr*>(&address), &size);
    Port = ntohs(address.sin_port);
  }
  ~SilentServer() { close(Socket); }

  int Socket = socket(AF_INET, SOCK_STREAM, 0);
  int Port = 0;
};

// A plain client on loopback, for what the game's own client never sends.
struct RawClient {
  explicit RawClient(int port) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // So that a test fails rather than hangs on a server that never answers.
    const timeval patience{.tv_sec = 10};
    setsockopt(Socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  ~RawClient() { close(Socket); }

  bool Send(std::string_view text) const {
    return send(Socket, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text);
  }
  // Whether the server has ended the connection, waiting at most `seconds` for it. Reads and
  // drops what it says before that.
  bool IsClosed(double seconds) const {
    pollfd watched{Socket, POLLIN, 0};
    std::array<char, 4096> bytes{};
    while (poll(&watched, 1, static_cast<int>(seconds * 1000)) > 0) {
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
    for (ssize_t count = 0; (count = recv(Socket, bytes.data(), bytes.size(), 0)) > 0;) {
      answer.append(bytes.data(), static_cast<size_t>(count));
    }
    return answer;
  }

  int Socket = socket(AF_INET, SOCK_STREAM, 0);
};

// A request that never ends: what it has sent so far is a valid beginning.
constexpr std::string_view kUnfinished = "GET /time HTTP/1.1\r\nHost: a\r\nX-Pad: ";

class FileHostTest : public EngineTest {
 protected:
  TempFolder _folder;
  FileHost _host{"127.0.0.1", 0, _folder.Path() / "hosted"};
};

TEST_F(FileHostTest, ServesFilesByCheckedIdOnly) {
  WriteFile(_folder.Path() / "hosted/file_1", "content");
  WriteFile(_folder.Path() / "hosted/folder/inner", "inner");
  WriteFile(_folder.Path() / "secret", "secret");

  const HttpResponse found = Fetch(_host.Port(), "/uc?id=file_1&export=download");
  EXPECT_EQ(found.Error, "");
  EXPECT_EQ(found.Body, "content");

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
  EXPECT_EQ(Fetch(_host.Port(), "/uc?id=big", {.MaxBytes = 1001}).Error, "");
  EXPECT_NE(Fetch(_host.Port(), "/uc?id=big", {.MaxBytes = 1000}).Error, "");
  EXPECT_NE(Fetch(SilentServer().Port, "/", {.TimeoutSeconds = 0.05f}).Error, "");
}

TEST_F(FileHostTest, ServesOneRangeAndRefusesLists) {
  WriteFile(_folder.Path() / "hosted/file_1", "content");
  std::string many = "0-6";
  for (int range = 1; range < 800; ++range) {
    many += ",0-6";
  }
  struct Case {
    std::string Range;
    std::string Status;
    std::string Body;
  };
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
  std::thread stopping([&] {
    host.reset();
    stopped = true;
  });
  const auto start = std::chrono::steady_clock::now();
  while (!stopped && std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(stopped) << "still serving 2 s after being stopped";
  clients.clear();
  stopping.join();
}

TEST(HttpRequest, NeverWaitsOnTheRealClock) {
  Engine engine({.DeviceClock = Clock::Real()});
  const SilentServer server;
  HttpRequest request(fmt::format("http://127.0.0.1:{}/", server.Port));
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_FALSE(request.IsDone());
  }
}

}  // namespace
}  // namespace ringfall::app
