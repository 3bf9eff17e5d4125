#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/characters/hitting/hit_collider.h"
#include "kestrel/scene/component.h"
#include "kestrel/support/math.h"

namespace ringfall::services {
class INetworkModelSync;
}

namespace ringfall::game {

class ICharacterModel;

// Streams a player's hit points, armor, motion and aim from its own client to its copies. A copy
// applies a sample whole or not at all, and then goes on along the sample's velocity, so that it
// stands where a shot fired at it finds its owner.
class PlayerStateStream final : public Component, public ICopyMotion {
 public:
  // Metres a second. A player whose velocity comes to differ by more than this from the one last
  // sent, as it starts, stops, reverses, turns or jumps, is sent at once.
  static constexpr float kMotionChange = 0.5f;
  // On a copy, once a sample's hit points and armor are applied: those its owner had at that time
  // of the room's clock, heard that many seconds later.
  using OnStrength = std::function<void(double stamp, float age)>;

  PlayerStateStream(std::shared_ptr<ICharacterModel> model, services::INetworkModelSync& modelSync,
                    OnStrength onStrength = {});

  void FixedStep(float deltaTime) override;
  void Update(float deltaTime) override;
  // That of the lead, without the making up of a changed course.
  Vec3 CopyVelocity() const override;

 private:
  struct Sample {
    bool IsPlausible() const;

    int Hp = 0;
    int Armor = 0;
    Vec3 Velocity;
    Vec2 MoveDirection;
    Vec3 Position;
    Vec3 LookPoint;
  };
  // The last sample that was applied, as this client's clock saw it.
  struct Motion {
    Vec3 Position;
    Vec3 Velocity;
    // Seconds: how long ago its owner sent it when it arrived, and the game time then.
    float Age = 0;
    double ArrivedAt = 0;
  };

  void Apply(double timestamp);
  // Seconds by which the copy runs ahead of the sample at that game time: the sample's age, and the
  // flight of a shot fired as the next frame comes, since a shot is aimed at what a frame showed.
  float LeadSeconds(double time) const;
  Vec3 LeadPosition(double time) const;

  std::shared_ptr<ICharacterModel> _model;
  OnStrength _onStrength;
  Sample _received;
  std::optional<Motion> _motion;
  // Metres that the copy still stands off its lead after a sample that changed its course.
  Vec3 _correction{0};
  // The owner's velocity as last sent.
  Vec3 _sentVelocity{0};
};

}  // namespace ringfall::game
