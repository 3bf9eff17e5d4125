/*
 * Offers one entry point for the bots of both modes and splits the work behind it. Creation runs
 * through the factory, builder and spawner, while counting, finding and removing are passed
 * straight to the mediator. The manager keeps no list of its own, so the mediator's is the only
 * one that can change.
 */
#pragma once

#include "game/bots/registry/bot_mediator.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class IBotBuilder;
class IBotFactory;
class IBotSpawner;

// Where the bots of Deathmatch and Survival are created, found and removed.
class IBotManager {
 public:
  virtual ~IBotManager() = default;

  // Dead bots count too, until they are removed.
  virtual int BotsCount() const = 0;

  // A local bot draws an id of its own; only a copy takes the given one.
  virtual std::shared_ptr<IBot> CreateSpawnDetmatchBot(bool isLocal) = 0;
  // The overload for a bot announced by id; a false isLocal makes a copy of a bot that another
  // client runs.
  virtual std::shared_ptr<IBot> CreateSpawnDetmatchBot(int id, bool isLocal) = 0;
  virtual std::shared_ptr<IBot> CreateSpawnSurvivalBot() = 0;
  virtual std::shared_ptr<IBot> CreateSpawnSurvivalBot(int id, bool isLocal) = 0;

  // As in IBotMediator.
  virtual void RemoveRandomBot() = 0;
  virtual void RemoveAllBots() = 0;
  // Does nothing when no bot has the id, so a late or repeated call does no harm.
  virtual void RemoveBot(int id) = 0;
  virtual std::vector<std::shared_ptr<IBot>> GetBots() const = 0;
  virtual std::shared_ptr<IBot> GetBotById(int id) const = 0;
};

class BotManager final : public IBotManager {
 public:
  using Inject = Needs<IBotSpawner, IBotFactory, IBotBuilder, IBotMediator>;
  BotManager(std::shared_ptr<IBotSpawner> botSpawner, std::shared_ptr<IBotFactory> botFactory,
             std::shared_ptr<IBotBuilder> botBuilder, std::shared_ptr<IBotMediator> botMediator);

  int BotsCount() const override { return _botMediator->BotCounts(); }

  std::shared_ptr<IBot> CreateSpawnDetmatchBot(bool isLocal) override;
  std::shared_ptr<IBot> CreateSpawnDetmatchBot(int id, bool isLocal) override;
  std::shared_ptr<IBot> CreateSpawnSurvivalBot() override;
  std::shared_ptr<IBot> CreateSpawnSurvivalBot(int id, bool isLocal) override;

  void RemoveRandomBot() override { _botMediator->RemoveRandomBot(); }
  void RemoveAllBots() override { _botMediator->RemoveAllBots(); }
  void RemoveBot(int id) override { _botMediator->RemoveBot(id); }
  std::vector<std::shared_ptr<IBot>> GetBots() const override { return _botMediator->GetBots(); }
  std::shared_ptr<IBot> GetBotById(int id) const override { return _botMediator->GetBotById(id); }

 private:
  // The flag goes to the builder alone; a local bot and a copy are spawned and listed alike.
  std::shared_ptr<IBot> EnterDeathmatch(std::shared_ptr<IBot> bot, bool isLocal);
  // Needs no flag, since the builder treats local bots and copies the same way here.
  std::shared_ptr<IBot> EnterSurvival(std::shared_ptr<IBot> bot);

  std::shared_ptr<IBotSpawner> _botSpawner;
  std::shared_ptr<IBotFactory> _botFactory;
  std::shared_ptr<IBotBuilder> _botBuilder;
  // Holds the listed bots.
  std::shared_ptr<IBotMediator> _botMediator;
};

}  // namespace ringfall::game
