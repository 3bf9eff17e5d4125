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
  explicit Ticker(std::shared_ptr<PrivateServer> server)
      : _server(std::move(server)), _time(_server->_now) {}

  void OnPhase(EFramePhase phase, float deltaTime) override {
    if (phase == EFramePhase::Poll) {
      _time +=
          std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(deltaTime));
      _server->RunUntil(_time);
    }
  }

 private:
  std::shared_ptr<PrivateServer> _server;
  std::chrono::microseconds _time;
};

PrivateServer::PrivateServer() : _files(kLoopback, 0, HostedFolder()) {}

PrivateServer::~PrivateServer() = default;

void PrivateServer::ServeCurrentEngine() {
  const relay::Address address{kLoopback, static_cast<uint16_t>(_files.Port())};
  if (!_server) {
    _server = std::make_unique<relay::Server>(_network, ServerSettingsFor(address),
                                              &services::WriteRelayLog);
  }
  services::ProductSettings::Current().NameServer = address.ToString();
  Ticker::Install(shared_from_this());
  services::RelayClient::Install(std::shared_ptr<relay::INetwork>(shared_from_this(), &_network),
                                 address);
}

void PrivateServer::RunUntil(std::chrono::microseconds time) {
  if (time > _now) {
    _network.Advance(time - _now);
    _now = time;
  }
  _server->Update();
}

}  // namespace ringfall::app
