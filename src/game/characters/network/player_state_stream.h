#pragma once

#include <memory>

#include "kestrel/scene/component.h"
#include "kestrel/support/math.h"

namespace ringfall::services {
class INetworkModelSync;
}

namespace ringfall::game {

class ICharacterModel;

// How far a sample's position has moved on since it was stamped. Times are seconds of the room's
// clock, which wraps.
Vec3 Extrapolation(const Vec3& velocity, double timestamp, double now);

// Streams a player's hit points, motion and aim from its own client to its copies. A copy applies a
// sample whole or not at all.
class PlayerStateStream final : public Component {
 public:
  PlayerStateStream(std::shared_ptr<ICharacterModel> model, services::INetworkModelSync& modelSync);

 private:
  struct Sample {
    bool IsPlausible() const;

    int Hp = 0;
    Vec3 Velocity;
    Vec2 MoveDirection;
    Vec3 Position;
    Vec3 LookPoint;
  };

  void Apply(double timestamp) const;

  std::shared_ptr<ICharacterModel> _model;
  Sample _received;
};

}  // namespace ringfall::game
