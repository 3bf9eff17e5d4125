/*
 * Holds at most one ServerLink and turns what arrives on it into state changes and listener calls.
 * Connect makes the link, Update pumps it and hands on its notices, and Close drops it and reports
 * the end. Disconnect goes to Close directly, while a lost link or a broken protocol passes
 * through Fail, which logs the reason and picks the cause.
 */
#include "relay/client/client.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

// The client's connection: how it is made, watched and ended.
namespace relay {

std::string_view ToString(EClientState state) {
  // Must keep the order of EClientState, since the state's value is the index.
  constexpr std::array kNames{"Disconnected",
                              "ConnectingToNameServer",
                              "ConnectedToNameServer",
                              "ConnectingToMaster",
                              "ConnectedToMaster",
                              "JoiningLobby",
                              "JoinedLobby",
                              "Joining",
                              "Joined",
                              "Leaving"};
  return kNames.at(static_cast<size_t>(state));
}

// `_epoch` is computed from `_network` and `_clock`, so it must stay declared after them.
Client::Client(INetwork& network, Address nameServer, IClientListener& listener, Log log)
    : _network(network),
      _nameServer(std::move(nameServer)),
      _listener(listener),
      _log(std::move(log)),
      _epoch(_clock.At(network.Now())) {}

void Client::SetNickname(std::string nickname) {
  _nickname = std::move(nickname);
  // Before that the name is only stored; the master server's welcome calls this again to send it.
  // The comparison relies on the order of EClientState.
  if (_state >= EClientState::ConnectedToMaster) {
    TrySend([&] { _link->Send(request::SetNickname{_nickname}); });
  }
}

void Client::RegisterRecordType(uint8_t code, std::function<bool(ByteView)> isValid) {
  _recordTypes[code] = std::move(isValid);
}

void Client::Update() {
  // An Update called from inside a notification returns here, so notices are never dispatched in a
  // nested loop. Without a link the flag is not touched.
  if (!_link || std::exchange(_dispatching, true)) {
    return;
  }
  _link->Receive();
  // Both conditions are read anew after each notice, because a listener may disconnect or pause
  // the queue.
  while (_link && _queueRunning) {
    if (std::optional<Notice> notice = _link->TakeNotice()) {
      Dispatch(std::move(*notice));
    } else if (const std::optional<std::string> reason = _link->End()) {
      // Reached only when no notice is left, so whatever came before the end is handled first. A
      // paused queue holds back the end as well.
      Fail(ELogLevel::Warning, *reason);
    } else {
      break;
    }
  }
  _dispatching = false;
}

void Client::ConnectToNameServer() {
  Disconnect();
  _regions.clear();
  Connect(_nameServer, "");
}

bool Client::ConnectToRegion(const std::string& code) {
  const auto region = std::ranges::find(_regions, code, &Region::Code);
  if (region == _regions.end()) {
    Write(_settings.LogLevel, ELogLevel::Warning,
          fmt::format("The server at {} lists no region {:?}", _nameServer.ToString(), code));
    return false;
  }
  // Taken before Disconnect, whose notification may lead the listener to call ConnectToNameServer,
  // which clears the list that `region` points into.
  const Address address = AddressOf(*region);
  Disconnect();
  Connect(address, code);
  return true;
}

void Client::Disconnect() {
  // Hanging up waits for what is still unconfirmed; this tells the room without that delay.
  if (_room) {
    _link->Send(request::LeaveRoom{});
  }
  Close(EDisconnectCause::Requested);
}

void Client::SetOfflineMode(bool offline) {
  if (offline) {
    Disconnect();
  }
  _offline = offline;
}

void Client::SetBackgroundTimeout(std::optional<Millis> timeout) {
  _backgroundTimeout = timeout;
  ApplyBackgroundDeadline();
}

void Client::SetInBackground(bool inBackground) {
  _inBackgroundSince = inBackground ? std::optional(_network.Now()) : std::nullopt;
  ApplyBackgroundDeadline();
}

PingProbe Client::Probe(const Region& region) {
  // The probe gets a connection of its own, so the client's link and state stay as they are.
  return PingProbe(_network.Connect(AddressOf(region), _settings.LossTimeout));
}

void Client::Connect(const Address& address, const std::string& region) {
  Write(_settings.TransportLogLevel, ELogLevel::Info, "Connecting to " + address.ToString());
  _offline = false;
  _queueRunning = true;
  const request::Hello hello{kProtocolVersion, _settings.AppId, _settings.AppVersion, region};
  _link = std::make_unique<ServerLink>(_network, address, hello, _settings.LossTimeout, _clock,
                                       _traffic);
  SetState(region.empty() ? EClientState::ConnectingToNameServer
                          : EClientState::ConnectingToMaster);
}

Address Client::AddressOf(const Region& region) const {
  // The fallback serves regions that the name server lists without an address.
  return Address::Parse(region.Address).value_or(_nameServer);
}

void Client::ApplyBackgroundDeadline() {
  if (_link) {
    const bool applies = _inBackgroundSince && _backgroundTimeout;
    // Counted from entering the background, not from this call: there since 5000 with a timeout of
    // 60000, the link gets 65000. If either value is missing, the deadline is removed.
    _link->SetDeadline(applies ? std::optional(*_inBackgroundSince + *_backgroundTimeout)
                               : std::nullopt);
  }
}

void Client::Fail(ELogLevel level, const std::string& reason) {
  // Must be read before Close, which resets the state. The link's address is likewise needed
  // before Close drops it.
  const bool wasConnecting =
      _state == EClientState::ConnectingToNameServer || _state == EClientState::ConnectingToMaster;
  Write(_settings.TransportLogLevel, level,
        fmt::format("{} the server at {}: {}", wasConnecting ? "Cannot connect to" : "Lost",
                    _link->ServerAddress().ToString(), reason));
  Close(wasConnecting ? EDisconnectCause::ConnectFailed : EDisconnectCause::Lost);
}

void Client::Close(EDisconnectCause cause) {
  // Keeps the listener from hearing of an end when there was no connection.
  if (!_link) {
    return;
  }
  // The link goes before the listener is told, so that OnDisconnected may already start a new
  // connection.
  _link.reset();
  _rooms.clear();
  SetState(EClientState::Disconnected);
  AbandonRoom();
  Notify([&] { _listener.OnDisconnected(cause); });
}

void Client::SetState(EClientState state) {
  _state = state;
  Write(_settings.LogLevel, ELogLevel::Debug, fmt::format("Client state: {}", ToString(state)));
}

bool Client::TrySend(const std::function<void()>& send) {
  try {
    send();
    return true;
  } catch (const ProtocolError& error) {
    Write(_settings.LogLevel, ELogLevel::Error, fmt::format("Not sent: {}", error.what()));
    return false;
  }
}

void Client::Notify(const std::function<void()>& notification) {
  // An exception that escaped from here would leave `_dispatching` set, and every later Update
  // would return at once.
  try {
    notification();
  } catch (const std::exception& error) {
    Write(_settings.LogLevel, ELogLevel::Error,
          fmt::format("Exception in a network notification: {}", error.what()));
  }
}

void Client::Write(std::optional<ELogLevel> threshold, ELogLevel level,
                   const std::string& line) const {
  // An empty threshold logs nothing.
  if (threshold && level <= *threshold) {
    _log(level, line);
  }
}

}  // namespace relay
