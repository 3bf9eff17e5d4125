/*
 * Receive drains the connection into Accept, which greets the server on opening, uses time answers
 * for the clock and queues the other notices for TakeNotice. The welcome starts the time
 * questions, which KeepTime then sends about once a second as long as Receive is called. Closing
 * drops the connection but not the queue, so End stays empty until the last notice is taken.
 */
#include "relay/client/server_link.h"

#include <fmt/format.h>

#include "relay/protocol/codec.h"

namespace relay {
namespace {

constexpr Millis kTimeQuestionPeriod{1000};
// Many minutes of a busy room.
constexpr size_t kMaxQueuedBytes = 64 * 1024 * 1024;

}  // namespace

// Connect is given the member _address, since the parameter has been moved from. This needs
// _address declared before _connection.
ServerLink::ServerLink(INetwork& network, Address address, request::Hello hello, Millis lossTimeout,
                       ServerClock& clock, Traffic& traffic)
    : _network(network),
      _address(std::move(address)),
      _hello(std::move(hello)),
      _clock(clock),
      _traffic(traffic),
      _connection(network.Connect(_address, lossTimeout)) {}

void ServerLink::SetDeadline(std::optional<Millis> moment) {
  if (_connection) {
    _connection->SetDeadline(moment);
  }
}

void ServerLink::Send(const Request& request, EDelivery delivery) {
  // Encoded even when the connection is gone, so a request out of bounds throws either way.
  const Bytes bytes = Encode(request);
  if (_connection) {
    _connection->Send(bytes, delivery);
    Count(_traffic.Outgoing, bytes.size(), !std::holds_alternative<request::AskTime>(request));
  }
}

void ServerLink::Receive() {
  try {
    std::optional<LinkEvent> event;
    // Accept may close the connection, so it is tested again before each poll.
    while (_connection && (event = _connection->Poll())) {
      Accept(*event);
    }
    KeepTime();
  } catch (const ProtocolError& error) {
    Close(fmt::format("the server broke the protocol: {}", error.what()));
  }
}

std::optional<Notice> ServerLink::TakeNotice() {
  if (_queue.empty()) {
    return std::nullopt;
  }
  Queued next = std::move(_queue.front());
  _queue.pop_front();
  _queuedBytes -= next.Cost;
  return std::move(next.Message);
}

std::optional<std::string> ServerLink::End() const {
  return _connection || !_queue.empty() ? std::nullopt : std::optional(_endReason);
}

void ServerLink::Accept(const LinkEvent& event) {
  if (event.Kind == LinkEvent::EKind::Opened) {
    Send(_hello);
    return;
  }
  if (event.Kind == LinkEvent::EKind::Closed) {
    // The next question is set only by a welcome; without one the server never answered.
    Close(_nextTimeQuestion ? "the connection was closed or timed out" : "no answer");
    return;
  }
  Notice notice = DecodeNotice(event.Payload);
  const auto* time = std::get_if<notice::TimeAnswer>(&notice);
  Count(_traffic.Incoming, event.Payload.size(), time == nullptr);
  if (time) {
    // Unsigned subtraction survives the wrap of the 32-bit clock: asked at 4294967290 and answered
    // when the low bits read 10, it gives 16 ms.
    const Millis roundTrip(static_cast<uint32_t>(event.ArrivedAt.count()) - time->ClientTime);
    _clock.Refine(time->ServerTime, event.ArrivedAt, roundTrip);
    return;
  }
  if (const auto* welcome = std::get_if<notice::Welcome>(&notice)) {
    _clock.Reset(welcome->ServerTime, event.ArrivedAt, _connection->RoundTrip());
    // Due at once, so a measured round trip soon replaces the guess.
    _nextTimeQuestion = _network.Now();
  }
  Queue(std::move(notice), event.Payload.size());
}

void ServerLink::Queue(Notice notice, size_t bytes) {
  // The fixed part makes a flood of tiny notices count too.
  const size_t cost = sizeof(Queued) + bytes;
  Require(_queuedBytes + cost <= kMaxQueuedBytes, "too much is waiting to be handled");
  _queuedBytes += cost;
  _queue.push_back({std::move(notice), cost});
}

void ServerLink::KeepTime() {
  if (!_connection || !_nextTimeQuestion) {
    return;
  }
  _roundTrip = _connection->RoundTrip();
  const Millis now = _network.Now();
  if (now >= *_nextTimeQuestion) {
    // Counted from now, so a long pause is followed by one question and not by a burst.
    _nextTimeQuestion = now + kTimeQuestionPeriod;
    Send(request::AskTime{static_cast<uint32_t>(now.count())}, EDelivery::Unreliable);
  }
}

void ServerLink::Count(TrafficCounters& counters, size_t bytes, bool isGameMessage) const {
  if (_traffic.IsCounting) {
    counters.Bytes += static_cast<int64_t>(bytes);
    counters.Packets += 1;
    counters.GameMessages += isGameMessage;
  }
}

void ServerLink::Close(std::string reason) {
  _connection.reset();
  _endReason = std::move(reason);
}

}  // namespace relay
