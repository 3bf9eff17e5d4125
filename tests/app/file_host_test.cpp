#include "app/file_host.h"

#include <arpa/inet.h>
#include <unistd.h>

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
