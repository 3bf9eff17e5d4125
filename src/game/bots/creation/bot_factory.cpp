#include "game/bots/creation/bot_factory.h"

#include "core/lifecycle/event_mediator.h"
#include "core/profile/shared_data.h"
#include "game/bots/ai/deathmatch_logic.h"
#include "game/bots/ai/executor.h"
#include "game/bots/ai/survival_logic.h"
#include "game/bots/avatar/controllers_container.h"
#include "game/bots/bot.h"
#include "game/bots/tables/bot_dispersions.h"
#include "game/bots/tables/bot_names.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/inventory.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "kestrel/scene/engine.h"
#include "kestrel/support/random.h"

namespace ringfall::game {

namespace {
constexpr int kMaxHp = 100;
constexpr int kMaxArmor = 100;
// How much wider than in Deathmatch the bots of a Survival aim. Nobody comes back there, and with
// Deathmatch's aim a field of 30 was shot down within two minutes of landing, long before the zone
// had closed in.
constexpr float kSurvivalAimSpread = 5;
// Survival bots sharpen with the player's games only as far as the table has them aim for this
// many: aiming as tight as the table lets them for a player past forty games, they shot a field of
// 30 down in about three minutes.
constexpr int kGamesOfSharpestSurvivalAim = 6;
}  // namespace

AbstractBotFactory::AbstractBotFactory(std::shared_ptr<ICharactersStorage> charactersStorage,
                                       std::shared_ptr<core::IKestrelEventMediator> eventMediator,
                                       std::shared_ptr<IBotNamesProvider> botNamesProvider,
                                       std::shared_ptr<IInventoryFactory> inventoryFactory,
                                       std::shared_ptr<IBotsDispersionDataProvider> dispersions,
                                       std::shared_ptr<core::SharedData> sharedData,
                                       Handle<Container> container)
    : _charactersStorage(std::move(charactersStorage)),
      _eventMediator(std::move(eventMediator)),
      _botNamesProvider(std::move(botNamesProvider)),
      _inventoryFactory(std::move(inventoryFactory)),
      _dispersions(std::move(dispersions)),
      _sharedData(std::move(sharedData)),
      _container(std::move(container)) {}

int AbstractBotFactory::GenerateId() const {
  for (;;) {
    const int id = Random::Current().Range(IBot::kMinId, IBot::kMaxId + 1);
    if (!_charactersStorage->GetCharacterById(id)) {
      return id;
    }
  }
}

std::shared_ptr<IBot> AbstractBotFactory::CreateBotWithoutAi(int id, bool isLocal) const {
  const auto bot = std::make_shared<Bot>(
      id, isLocal,
      std::make_shared<CharacterModel>(_botNamesProvider->GetRandomBotNameById(id), kMaxHp,
                                       kMaxArmor),
      std::make_shared<BotControllersContainer>(), std::make_shared<WeaponsContainer>(),
      std::make_shared<BotAiModel>(EBotAiState::Moving, EBotAiState::FindsTarget),
      _inventoryFactory->CreateEmptyInventory());
  bot->AiModel()->SetLockTargetDispersion(_dispersions->GetDispersion(_sharedData->GamesCount));
  if (isLocal) {
    bot->StatisticContainer()->SetInternalDanger(_sharedData->PlayerDangerInternal);
    bot->StatisticContainer()->SetPublicDanger(_sharedData->PlayerDangerPublic);
  }
  return bot;
}

float AbstractBotFactory::DispersionFor(int gamesCount) const {
  return _dispersions->GetDispersion(gamesCount);
}

// The factory owns the AI, and the bot points at it weakly.
void AbstractBotFactory::Run(IBot& bot, std::shared_ptr<IBotAi> ai) {
  _eventMediator->Register(Handle<core::IUpdatable>(ai));
  bot.OnDispose.Add(this, [this, handle = Handle<IBotAi>(ai)] { Retire(handle); });
  _ais.push_back(std::move(ai));
}

// The AI may be running this very frame, so it is freed at the frame's end.
void AbstractBotFactory::Retire(const Handle<IBotAi>& ai) {
  const auto found = std::ranges::find(_ais, ai.Get(), &std::shared_ptr<IBotAi>::get);
  if (found == _ais.end()) {
    return;
  }
  const std::shared_ptr<IBotAi> retired = std::move(*found);
  _ais.erase(found);
  Engine::Current().KeepUntilFrameEnd(retired);
  retired->Dispose();
  _eventMediator->UnRegister(Handle<core::IUpdatable>(retired));
}

std::shared_ptr<IBot> BotFactory::CreateBot(int id, bool isLocal, EGameMode gameMode) {
  auto bot = CreateBotWithoutAi(id, isLocal);
  if (gameMode == EGameMode::Survival) {
    const auto model = bot->AiModel();
    const float sharpest = DispersionFor(kGamesOfSharpestSurvivalAim);
    model->SetLockTargetDispersion(std::max(model->TargetDipersion(), sharpest) *
                                   kSurvivalAimSpread);
    AddAi<BotSurvivalAiLogic>(*bot);
  } else {
    AddAi<BotDeathmatchAiLogic>(*bot);
  }
  AddAi<BotAiLogicExecutor>(*bot);
  return bot;
}

}  // namespace ringfall::game
