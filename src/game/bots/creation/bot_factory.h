#pragma once

#include "game/bots/bot.h"
#include "kestrel/support/container.h"
#include "services/network/game_mode.h"

namespace ringfall::core {
class IKestrelEventMediator;
class SharedData;
}  // namespace ringfall::core

namespace ringfall::game {

class IBotAi;
class IBotNamesProvider;
class IBotsDispersionDataProvider;
class ICharactersStorage;
class IInventoryFactory;

// Makes a bot of Deathmatch or Survival with its AI, but as yet without a body.
class IBotFactory {
 public:
  virtual ~IBotFactory() = default;

  // With an id that no character has.
  virtual std::shared_ptr<IBot> CreateLocalBot(EGameMode gameMode) = 0;
  virtual std::shared_ptr<IBot> CreateRemoteBot(int id, EGameMode gameMode) = 0;
};

// What the factories of all modes do alike. The container supplies each mode's AI logic with its
// own services, which the other modes need not have.
class AbstractBotFactory : public Listener {
 public:
  using Inject = Needs<ICharactersStorage, core::IKestrelEventMediator, IBotNamesProvider,
                       IInventoryFactory, IBotsDispersionDataProvider, core::SharedData, Container>;
  AbstractBotFactory(std::shared_ptr<ICharactersStorage> charactersStorage,
                     std::shared_ptr<core::IKestrelEventMediator> eventMediator,
                     std::shared_ptr<IBotNamesProvider> botNamesProvider,
                     std::shared_ptr<IInventoryFactory> inventoryFactory,
                     std::shared_ptr<IBotsDispersionDataProvider> dispersions,
                     std::shared_ptr<core::SharedData> sharedData, Handle<Container> container);

 protected:
  int GenerateId() const;
  std::shared_ptr<IBot> CreateBotWithoutAi(int id, bool isLocal) const;
  // Of the bots' aim at a player of this many games.
  float DispersionFor(int gamesCount) const;

  // Gives the bot a logic or an executor, which is updated every frame until the bot is disposed.
  // Its constructor takes what it injects, and then the bot.
  template <class Ai>
  void AddAi(IBot& bot) {
    Run(bot, _container->Create<Ai>(Handle<IBot>(bot)));
  }

 private:
  void Run(IBot& bot, std::shared_ptr<IBotAi> ai);
  void Retire(const Handle<IBotAi>& ai);

  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<core::IKestrelEventMediator> _eventMediator;
  std::shared_ptr<IBotNamesProvider> _botNamesProvider;
  std::shared_ptr<IInventoryFactory> _inventoryFactory;
  std::shared_ptr<IBotsDispersionDataProvider> _dispersions;
  std::shared_ptr<core::SharedData> _sharedData;
  Handle<Container> _container;
  // Here rather than with the bots: an AI holds services, such as the storage, that hold its bot.
  std::vector<std::shared_ptr<IBotAi>> _ais;
};

class BotFactory final : public IBotFactory, public AbstractBotFactory {
 public:
  using AbstractBotFactory::AbstractBotFactory;

  std::shared_ptr<IBot> CreateLocalBot(EGameMode gameMode) override {
    return CreateBot(GenerateId(), true, gameMode);
  }
  std::shared_ptr<IBot> CreateRemoteBot(int id, EGameMode gameMode) override {
    return CreateBot(id, false, gameMode);
  }

 private:
  std::shared_ptr<IBot> CreateBot(int id, bool isLocal, EGameMode gameMode);
};

}  // namespace ringfall::game
