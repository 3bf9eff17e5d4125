/*
 * Keeps bots in numbered slots with a map from id to slot, so finding one needs no search through
 * the list. A removed bot leaves a null in its slot, and the slot's number goes on a stack for the
 * next bot: with slots 0, 1 and 2 in use, removing the bot in 0 sends the next one there.
 */
#include "game/bots/registry/bot_mediator.h"

#include "game/bots/bot.h"

namespace ringfall::game {

void BotMediator::AddBot(std::shared_ptr<IBot> bot) {
  if (_slotsById.contains(bot->Id())) {
    return;
  }
  if (_freeSlots.empty()) {
    _freeSlots.push_back(_bots.size());
    _bots.emplace_back();
  }
  _slotsById[bot->Id()] = _freeSlots.back();
  _bots[_freeSlots.back()] = std::move(bot);
  _freeSlots.pop_back();
}

void BotMediator::RemoveBot(int id) {
  if (const auto bot = GetBotById(id)) {
    bot->Destroy();
  }
  // Looked up afterwards: whoever hears of the removal may end the match, and remove every bot.
  if (const auto entry = _slotsById.extract(id)) {
    _bots[entry.mapped()] = nullptr;
    _freeSlots.push_back(entry.mapped());
  }
}

void BotMediator::RemoveRandomBot() {
  if (BotCounts() > 0) {
    RemoveBot(GetBots().front()->Id());
  }
}

void BotMediator::RemoveAllBots() {
  // Goes through a copy, so the loop holds even if a bot's destruction changes the list.
  for (const auto& bot : GetBots()) {
    bot->Destroy();
  }
  _bots.clear();
  _freeSlots.clear();
  _slotsById.clear();
}

std::vector<std::shared_ptr<IBot>> BotMediator::GetBots() const {
  auto bots = _bots;
  std::erase(bots, nullptr);
  return bots;
}

std::shared_ptr<IBot> BotMediator::GetBotById(int id) const {
  const auto slot = _slotsById.find(id);
  return slot == _slotsById.end() ? nullptr : _bots[slot->second];
}

}  // namespace ringfall::game
