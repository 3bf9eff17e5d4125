#pragma once

#include "game/bots/ai/match_logic.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class ISpawnPointProviderPlayer;

// Roams between the players' spawn points, and fights whoever it sees.
class BotDeathmatchAiLogic final : public AbstractBotAiLogic {
 public:
  using Inject = Needs<ICharactersStorage, ISpawnPointProviderPlayer, core::IKestrelAPI>;
  BotDeathmatchAiLogic(std::shared_ptr<ICharactersStorage> charactersStorage,
                       std::shared_ptr<ISpawnPointProvider> spawnPointProvider,
                       std::shared_ptr<core::IKestrelAPI> kestrelAPI, Handle<IBot> bot);

 private:
  void OnSpawn();
};

}  // namespace ringfall::game
