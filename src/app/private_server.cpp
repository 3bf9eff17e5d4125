/*
 * Runs a relay server and a file host inside the process for engines on a stepped clock. Each
 * engine served gets its own memory line and a Ticker, whose Poll phase adds the frame's time and
 * calls RunUntil. That advances the network all engines share, then updates the server. The first
 * ServeCurrentEngine fixes the address and starts the server.
 */
#include "app/private_server.h"

#include "app/hosting.h"
#include "relay/server/server.h"
#include "services/network/relay_client.h"
#include "services/plugins/settings/product_settings.h"

namespace ringfall::app {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

}  // namespace

class PrivateServer::Ticker final : public Service<Ticker> {
 public:
  // An engine that joins late counts on from the server's time; from zero, its frames would not
  // move the clock until it caught up.
  Ticker(std::shared_ptr<PrivateServer> server, relay::MemoryLine& line)
      : _server(std::move(server)), _line(line), _time(_server->_now) {}

  relay::MemoryLine& Line() { return _line; }

  void OnPhase(EFramePhase phase, float deltaTime) override {
    if (phase == EFramePhase::Poll) {
      _time +=
          std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(deltaTime));
      _server->RunUntil(_time);
    }
  }

 private:
  std::shared_ptr<PrivateServer> _server;
  relay::MemoryLine& _line;
  std::chrono::microseconds _time;
};

PrivateServer::PrivateServer() : _files(kLoopback, 0, HostedFolder()) {}

PrivateServer::~PrivateServer() = default;

void PrivateServer::ServeCurrentEngine() {
  if (!_address) {
    // The relay borrows the file host's port number, so the single NameServer address serves for
    // both.
    _address = relay::Address{kLoopback, static_cast<uint16_t>(_files.Port())};
    Start();
  }
  services::ProductSettings::Current().NameServer = _address->ToString();
  relay::MemoryLine& line = _lines.emplace_back(_network);
  Ticker::Install(shared_from_this(), line);
  // This pointer leads to the line but shares ownership of the whole server, which holds the line.
  services::RelayClient::Install(std::shared_ptr<relay::INetwork>(shared_from_this(), &line),
                                 *_address);
}

void PrivateServer::CutCurrentEngine() {
  Ticker::Current().Line().Cut();
}

void PrivateServer::Stop() {
  _server.reset();
}

void PrivateServer::Start() {
  if (!_server && _address) {
    _server = std::make_unique<relay::Server>(_network, ServerSettingsFor(*_address),
                                              &services::WriteRelayLog);
  }
}

void PrivateServer::RunUntil(std::chrono::microseconds time) {
  // Two games stepped by 20 ms: the first moves the clock to 20 ms, the second finds it there and
  // only updates the server.
  if (time > _now) {
    _network.Advance(time - _now);
    _now = time;
  }
  if (_server) {
    _server->Update();
  }
}

}  // namespace ringfall::app
