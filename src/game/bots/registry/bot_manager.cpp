/*
 * Creates bots and brings them into a match in a fixed order: the factory makes the bot, the
 * builder fits it out, the spawner places it and the mediator lists it. The public overloads only
 * choose between a local bot and a copy; the steps for each mode are in EnterDeathmatch and
 * EnterSurvival.
 */
#include "game/bots/registry/bot_manager.h"

#include "game/bots/bot.h"
#include "game/bots/creation/bot_builder.h"
#include "game/bots/creation/bot_factory.h"
#include "game/bots/population/bot_spawner.h"

namespace ringfall::game {

BotManager::BotManager(std::shared_ptr<IBotSpawner> botSpawner,
                       std::shared_ptr<IBotFactory> botFactory,
                       std::shared_ptr<IBotBuilder> botBuilder,
                       std::shared_ptr<IBotMediator> botMediator)
    : _botSpawner(std::move(botSpawner)),
      _botFactory(std::move(botFactory)),
      _botBuilder(std::move(botBuilder)),
      _botMediator(std::move(botMediator)) {}

std::shared_ptr<IBot> BotManager::CreateSpawnDetmatchBot(bool isLocal) {
  return EnterDeathmatch(_botFactory->CreateLocalBot(EGameMode::Deathmatch), isLocal);
}

std::shared_ptr<IBot> BotManager::CreateSpawnDetmatchBot(int id, bool isLocal) {
  return isLocal ? CreateSpawnDetmatchBot(true)
                 : EnterDeathmatch(_botFactory->CreateRemoteBot(id, EGameMode::Deathmatch), false);
}

std::shared_ptr<IBot> BotManager::CreateSpawnSurvivalBot() {
  return EnterSurvival(_botFactory->CreateLocalBot(EGameMode::Survival));
}

std::shared_ptr<IBot> BotManager::CreateSpawnSurvivalBot(int id, bool isLocal) {
  return isLocal ? CreateSpawnSurvivalBot()
                 : EnterSurvival(_botFactory->CreateRemoteBot(id, EGameMode::Survival));
}

// The respawn handlers are added before the first spawn, so they are in place for any death after
// it. The bot is listed last: until then GetBotById does not find it.
std::shared_ptr<IBot> BotManager::EnterDeathmatch(std::shared_ptr<IBot> bot, bool isLocal) {
  _botBuilder->BuildDetmatchBot(*bot, isLocal);
  _botSpawner->ConfigureBotRespawn(*bot);
  _botSpawner->SpawnBot(*bot, false);
  _botMediator->AddBot(bot);
  return bot;
}

// No respawn is configured, so a Survival bot that dies does not come back.
std::shared_ptr<IBot> BotManager::EnterSurvival(std::shared_ptr<IBot> bot) {
  _botBuilder->BuildSurvivalBot(*bot);
  _botSpawner->SpawnBotInLangingArea(*bot);
  _botMediator->AddBot(bot);
  return bot;
}

}  // namespace ringfall::game
