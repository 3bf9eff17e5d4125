#pragma once

#include "game/modes/spawn_points/polygon_points.h"

namespace ringfall::game {

class IBot;

// Bots that set out together, each on its own way. One that is disposed leaves the group.
class IBotsPolygonWayPointsGroup {
 public:
  virtual ~IBotsPolygonWayPointsGroup() = default;

  virtual int BotsAliveCount() const = 0;
  virtual std::vector<Handle<IBot>> GetBotsInGroup() const = 0;
  // Throws for a bot that is not in the group.
  virtual const Way& GetPointForBot(const IBot& bot) const = 0;
};

class BotsPolygonWayPointsGroup final : public IBotsPolygonWayPointsGroup, public Listener {
 public:
  // Pairs the two lists by index. Throws when their lengths differ.
  BotsPolygonWayPointsGroup(const WayGroup& wayPoints, const std::vector<Handle<IBot>>& bots);

  int BotsAliveCount() const override;
  std::vector<Handle<IBot>> GetBotsInGroup() const override;
  const Way& GetPointForBot(const IBot& bot) const override;

 private:
  struct Walker {
    Handle<IBot> Bot;
    Way Points;
  };

  void Forget(const IBot* bot);

  std::vector<Walker> _walkers;
};

}  // namespace ringfall::game
