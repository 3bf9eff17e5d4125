#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "relay/client/server_clock.h"
#include "relay/protocol/notices.h"
#include "relay/transport/transport.h"

namespace relay {

struct TrafficCounters {
  // Everything that the transport carried, without its own headers.
  int64_t Bytes = 0;
  int64_t Packets = 0;
  // Without the messages that only keep the clock in step.
  int64_t GameMessages = 0;
};

struct Traffic {
  bool IsCounting = false;
  TrafficCounters Incoming;
  TrafficCounters Outgoing;
};

// One connection of a client to one server: greets it, follows its clock, and queues its notices
// until the client wants them.
class ServerLink {
 public:
  // `clock` and `traffic` outlast a connection, so they are the client's.
  ServerLink(INetwork& network, Address address, request::Hello hello, Millis lossTimeout,
             ServerClock& clock, Traffic& traffic);

  const Address& ServerAddress() const { return _address; }
  Millis RoundTrip() const { return _roundTrip; }
  void SetDeadline(std::optional<Millis> moment);

  // Throws ProtocolError for a request that the server would not take.
  void Send(const Request& request, EDelivery delivery = EDelivery::Reliable);

  // Takes in what has arrived. Call it even while no notices are wanted.
  void Receive();
  std::optional<Notice> TakeNotice();
  // Why the connection ended; set only once every notice before the end has been taken.
  std::optional<std::string> End() const;

 private:
  struct Queued {
    Notice Message;
    size_t Cost;
  };

  void Accept(const LinkEvent& event);
  void Queue(Notice notice, size_t bytes);
  void KeepTime();
  void Count(TrafficCounters& counters, size_t bytes, bool isGameMessage) const;
  void Close(std::string reason);

  INetwork& _network;
  Address _address;
  request::Hello _hello;
  ServerClock& _clock;
  Traffic& _traffic;
  // Null once closed.
  std::unique_ptr<IConnection> _connection;
  std::string _endReason;
  Millis _roundTrip{0};
  std::optional<Millis> _nextTimeQuestion;
  std::deque<Queued> _queue;
  size_t _queuedBytes = 0;
};

}  // namespace relay
