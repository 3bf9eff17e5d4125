#pragma once

#include <memory>
#include <optional>

#include "relay/transport/transport.h"

namespace relay {

// Measures the round trip to a server by opening a connection to it.
class PingProbe {
 public:
  explicit PingProbe(std::unique_ptr<IConnection> connection)
      : _connection(std::move(connection)) {}

  // True once the server has answered, or is known not to.
  bool Poll() {
    if (const auto event = _connection ? _connection->Poll() : std::nullopt) {
      if (event->Kind == LinkEvent::EKind::Opened) {
        _roundTrip = _connection->RoundTrip();
      }
      _connection.reset();
    }
    return !_connection;
  }

  // At least 1 ms; empty without an answer.
  std::optional<Millis> RoundTrip() const { return _roundTrip; }

 private:
  std::unique_ptr<IConnection> _connection;
  std::optional<Millis> _roundTrip;
};

}  // namespace relay
