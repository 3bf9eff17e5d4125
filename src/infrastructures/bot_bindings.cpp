/*
 * Binds the classes behind the bots, from creation and spawning to network sync, along with the
 * parachute factory, and loads two data tables. Binding and loading share one function, so code
 * that resolves the bots' names or dispersions after BindBots finds providers whose load has
 * already been run.
 */
#include "infrastructures/bot_bindings.h"

#include "game/bots/creation/bot_builder.h"
#include "game/bots/creation/bot_factory.h"
#include "game/bots/creation/bot_views_factory.h"
#include "game/bots/panel/bot_manager_ui.h"
#include "game/bots/population/bot_spawner.h"
#include "game/bots/registry/bot_manager.h"
#include "game/bots/sync/bot_sync_receiver.h"
#include "game/bots/sync/bot_sync_sender.h"
#include "game/bots/tables/bot_dispersions.h"
#include "game/bots/tables/bot_names.h"
#include "game/modes/landing/parachute.h"

namespace ringfall::core {

using namespace game;

void BindBots(Container& container) {
  container.Bind<IBotFactory, BotFactory>();
  container.Bind<IBotViewsFactory, BotViewsFactory>();
  container.Bind<IBotSpawner, BotSpawner>();
  container.Bind<IBotManager, BotManager>();
  container.Bind<IBotBuilder, BotBuilder>();
  container.Bind<IBotMediator, BotMediator>();
  container.Bind<IBotNamesProvider, BotNamesProvider>();
  container.Bind<IBotManagerUi, BotManagerUiController>();
  container.Bind<IBotSyncSender, BotSyncSender>();
  container.Bind<IBotSyncReceiver, BotSyncReceiver>();
  container.Bind<IBotsDispersionDataProvider, BotsDispersionDataProvider>();
  container.Bind<IParachuteFactory, ParachuteFactory>();

  // Loading follows the bindings, because Resolve needs them. Both providers are resolved again by
  // their users, who rely on getting these loaded objects.
  container.Resolve<IBotNamesProvider>()->LoadData("Jsons/BotNames");
  container.Resolve<IBotsDispersionDataProvider>()->LoadData("Jsons/BotsDispersions");
}

}  // namespace ringfall::core
