#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "relay/protocol/bytes.h"

namespace relay {

// A plain UDP socket on loopback, which sends and takes whatever it is told.
class Socket {
 public:
  Socket() : _handle(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_handle, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(_handle, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
  }
  Socket(const Socket&) = delete;
  ~Socket() { close(_handle); }

  uint16_t Port() const { return _port; }

  void SendTo(uint16_t port, const Bytes& datagram) const {
    const sockaddr_in to = Loopback(port);
    sendto(_handle, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to),
           sizeof to);
  }

  // The sender's port and the datagram.
  std::optional<std::pair<uint16_t, Bytes>> Receive() const {
    uint8_t buffer[4096];
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t length =
        recvfrom(_handle, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
    if (length < 0) {
      return std::nullopt;
    }
    return std::pair(ntohs(from.sin_port), Bytes(buffer, buffer + length));
  }

 private:
  static sockaddr_in Loopback(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr{htonl(INADDR_LOOPBACK)}};
  }

  int _handle;
  uint16_t _port;
};

}  // namespace relay
