#include "app/game.h"

#include "app/hosting.h"
#include "app/private_server.h"
#include "app/self_hosting_network.h"
#include "content/catalogue.h"
#include "infrastructures/bootstrapper.h"
#include "kestrel/render/renderer.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/ui/ui.h"
#include "services/network/relay_client.h"
#include "services/plugins/settings/product_settings.h"

namespace ringfall::app {
namespace {

void UseUdp(const std::string& givenServer) {
  std::string& nameServer = services::ProductSettings::Current().NameServer;
  if (!givenServer.empty()) {
    nameServer = givenServer;
  }
  const relay::Address address = ParseAddress(nameServer);
  if (givenServer.empty() && SelfHostingNetwork::CanHost(address)) {
    services::RelayClient::Install(std::make_shared<SelfHostingNetwork>(ServerSettingsFor(address)),
                                   address);
  } else {
    services::RelayClient::Install(std::make_shared<relay::UdpNetwork>(), address);
  }
}

void ChooseServer(const GameOptions& options) {
  if (options.Private) {
    options.Private->ServeCurrentEngine();
  } else if (options.Server.empty() && !Clock::Current().IsReal()) {
    std::make_shared<PrivateServer>()->ServeCurrentEngine();
  } else {
    UseUdp(options.Server);
  }
}

}  // namespace

Game::Game(GameOptions options) : _engine(std::move(options.Engine)) {
  // Opens the window first, so that a machine without a display is told so and nothing else starts.
  Renderer::Current();
  core::Launch::Current().Options = std::move(options.Developer);
  try {
    ChooseServer(options);
    content::RegisterContent();
  } catch (const DamagedFile& damage) {
    ReportException(damage);
  }
}

// A packaged file that cannot be read halts the game in its window, which tells the player.
void Game::Start() {
  const kestrel::Engine::Scope scope(_engine);
  if (_engine.HaltedBy().empty()) {
    Scenes::Current().LoadNow("Login");
  }
  if (!_engine.HaltedBy().empty()) {
    Ui::Current();
    return;
  }
  if (!core::Bootstrapper::Instance().IsInitialized()) {
    throw Error("Error. The game could not start.");
  }
}

}  // namespace ringfall::app
