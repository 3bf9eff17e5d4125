/*
 * Stocks the training ground with its bots, kind by kind: stand bots, a single area bot, then one
 * group for each set of ways. Each bot is built by the factory and the builder, handed to the
 * spawner and registered with the mediator. Respawning is configured before the first spawn in all
 * three cases.
 */
#include "game/modes/polygon/training_bots.h"

#include "game/bots/creation/bot_arming.h"
#include "game/bots/creation/bot_builder.h"
#include "game/bots/polygon/polygon_factory.h"
#include "game/bots/polygon/polygon_spawner.h"
#include "game/bots/polygon/way_group.h"
#include "game/bots/registry/bot_mediator.h"
#include "game/inventory/items/item_factory.h"
#include "game/inventory/weapons/weapon_data_provider.h"

namespace ringfall::game {
namespace {

constexpr const char* BotsSkinName = "TrainingSoldier";
// Goes to ArmBot with the weapon; stand and way bots are given no weapon here.
constexpr int kAreaBotRounds = 999'999;

std::shared_ptr<IBot> BuildBot(Container& container, EBotPolygonType type) {
  auto bot = container.Resolve<IBotFactoryPolygon>()->CreateBot(type);
  container.Resolve<IBotBuilder>()->BuildPolygonBot(*bot, BotsSkinName);
  return bot;
}

void CreateStandBot(Container& container, IBotSpawnerPolygon& spawner) {
  const auto bot = BuildBot(container, EBotPolygonType::StandBot);
  spawner.ConfigureStandBotRespawn(*bot);
  spawner.SpawnStandBot(*bot);
  container.Resolve<IBotMediator>()->AddBot(bot);
}

void CreateAreaBot(Container& container, IBotSpawnerPolygon& spawner) {
  const auto bot = BuildBot(container, EBotPolygonType::AreaBot);
  spawner.ConfigureAreaBotRespawn(*bot);
  ArmBot(*bot, *container.Resolve<IInventoryItemFactory>(),
         container.Resolve<IWeaponDataProvider>()->GetRandomWeaponKey(), kAreaBotRounds);
  spawner.SpawnAreaBot(*bot);
  container.Resolve<IBotMediator>()->AddBot(bot);
}

// One bot is built per way, so three ways give three bots, and they respawn as one group rather
// than singly. These bots reach the mediator before they are spawned, unlike the other two kinds.
void CreateWayBots(Container& container, IBotSpawnerPolygon& spawner, const WayGroup& ways) {
  std::vector<Handle<IBot>> bots;
  while (bots.size() < ways.size()) {
    const auto bot = BuildBot(container, EBotPolygonType::WayBot);
    container.Resolve<IBotMediator>()->AddBot(bot);
    bots.emplace_back(bot);
  }
  const auto group = std::make_shared<BotsPolygonWayPointsGroup>(ways, bots);
  spawner.ConfigureWayBotsGroupRespawn(group);
  spawner.SpawnWayBotsGroup(*group);
}

}  // namespace

void CreateTrainingBots(Container& container) {
  const auto points = container.Resolve<ISpawnPointProviderPolygon>();
  const auto spawner = container.Resolve<IBotSpawnerPolygon>();
  // Only the number of stand points is used here; no point is passed along with the bot.
  for (std::size_t made = 0; made < points->GetAllStandPoints().size(); ++made) {
    CreateStandBot(container, *spawner);
  }
  CreateAreaBot(container, *spawner);
  for (const WayGroup& ways : points->GetAllWayPointsGroups()) {
    CreateWayBots(container, *spawner, ways);
  }
}

}  // namespace ringfall::game
