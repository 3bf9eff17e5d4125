#pragma once

#include "game/bots/creation/bot_factory.h"

namespace ringfall::game {

KESTREL_ENUM(EBotPolygonType, StandBot, AreaBot, WayBot);

// Makes a local training bot with its AI, but as yet without a body.
class IBotFactoryPolygon {
 public:
  virtual ~IBotFactoryPolygon() = default;
  virtual std::shared_ptr<IBot> CreateBot(EBotPolygonType botType) = 0;
};

class BotFactoryPolygon final : public IBotFactoryPolygon, public AbstractBotFactory {
 public:
  using AbstractBotFactory::AbstractBotFactory;

  std::shared_ptr<IBot> CreateBot(EBotPolygonType botType) override;
};

}  // namespace ringfall::game
