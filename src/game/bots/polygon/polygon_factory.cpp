/*
 * Builds a training bot in two steps: first the bot without AI, then the one logic that fits its
 * type. A new type needs its own case, or its bot comes back without AI.
 */
#include "game/bots/polygon/polygon_factory.h"

#include "game/bots/polygon/polygon_logic.h"

namespace ringfall::game {

std::shared_ptr<IBot> BotFactoryPolygon::CreateBot(EBotPolygonType botType) {
  auto bot = CreateBotWithoutAi(GenerateId(), true);
  switch (botType) {
    case EBotPolygonType::StandBot:
      AddAi<BotPolygonStandAiLogic>(*bot);
      break;
    case EBotPolygonType::AreaBot:
      AddAi<BotPolygonAreaAiLogic>(*bot);
      break;
    case EBotPolygonType::WayBot:
      AddAi<BotPolygonWayAiLogic>(*bot);
      break;
  }
  return bot;
}

}  // namespace ringfall::game
