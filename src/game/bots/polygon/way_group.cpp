/*
 * Keeps each bot together with its own way for as long as the bot exists. The constructor pairs
 * them and subscribes to each bot's disposal, which calls Forget, so the counts and lists cover
 * only the bots that remain.
 */
#include "game/bots/polygon/way_group.h"

#include "game/bots/bot.h"
#include "game/characters/model/character_model.h"
#include "kestrel/support/error.h"

namespace ringfall::game {

BotsPolygonWayPointsGroup::BotsPolygonWayPointsGroup(const WayGroup& wayPoints,
                                                     const std::vector<Handle<IBot>>& bots) {
  // Checked before any subscription is made: three bots with two ways throw and leave no handler
  // behind.
  if (wayPoints.size() != bots.size()) {
    throw Error("Error. Bots count should be equal to points count");
  }
  for (std::size_t i = 0; i < bots.size(); ++i) {
    _walkers.push_back({bots[i], wayPoints[i]});
    bots[i]->OnDispose.Add(this, [this, bot = bots[i]] { Forget(bot.Get()); });
  }
}

int BotsPolygonWayPointsGroup::BotsAliveCount() const {
  return std::ranges::count_if(_walkers,
                               [](const Walker& walker) { return walker.Bot->Model()->IsLive(); });
}

// Returns a copy, so a caller can loop over it while a disposal shortens the group.
std::vector<Handle<IBot>> BotsPolygonWayPointsGroup::GetBotsInGroup() const {
  std::vector<Handle<IBot>> bots;
  std::ranges::transform(_walkers, std::back_inserter(bots), &Walker::Bot);
  return bots;
}

// Bots are matched by address. The result points into the walker list, so do not keep it past a
// disposal in the group.
const Way& BotsPolygonWayPointsGroup::GetPointForBot(const IBot& bot) const {
  for (const Walker& walker : _walkers) {
    if (walker.Bot.Get() == &bot) {
      return walker.Points;
    }
  }
  throw Error("Error. There is no point for this bot");
}

void BotsPolygonWayPointsGroup::Forget(const IBot* bot) {
  std::erase_if(_walkers, [bot](const Walker& walker) { return walker.Bot.Get() == bot; });
}

}  // namespace ringfall::game
