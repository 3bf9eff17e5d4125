#include "app/game.h"

#include "content/catalogue.h"
#include "core/infrastructures/bootstrapper.h"
#include "kestrel/scene/scenes.h"
#include "services/plugins/settings/product_settings.h"

namespace ringfall::app {

Game::Game(GameOptions options) : _engine(std::move(options.Engine)) {
  core::Launch::Current().Options = std::move(options.Developer);
  if (!options.Server.empty()) {
    services::ProductSettings::Current().NameServer = options.Server;
  }
  content::RegisterContent();
}

void Game::Start() {
  const kestrel::Engine::Scope scope(_engine);
  Scenes::Current().LoadNow("Login");
  if (!core::Bootstrapper::Instance().IsInitialized()) {
    throw Error("Error. The game could not start.");
  }
}

}  // namespace ringfall::app
