#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <string>
#include <string_view>

namespace ringfall::app {

// Another address of this machine, for clients that are not the honest one.
constexpr in_addr_t kOtherLoopback = INADDR_LOOPBACK + 1;

// A plain client on loopback, for what the game's own client never sends.
struct RawClient {
  // A `receiveBuffer` in bytes keeps what the system holds for a client that does not read small.
  explicit RawClient(int port, in_addr_t from = INADDR_LOOPBACK, int receiveBuffer = 0) {
    const sockaddr_in source{.sin_family = AF_INET, .sin_addr = {htonl(from)}};
    EXPECT_EQ(bind(Socket, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    if (receiveBuffer > 0) {
      setsockopt(Socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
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

}  // namespace ringfall::app
