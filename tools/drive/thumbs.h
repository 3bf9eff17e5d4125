#pragma once

#include "drive/driver.h"

namespace ringfall::game {
class ICharacter;
}

namespace ringfall::drive {

// A player's two thumbs, one on the move stick and one in the aim zone. What they do takes effect
// with the driver's next step. They are lifted when this goes.
class Thumbs {
 public:
  explicit Thumbs(Driver& driver) : _driver(driver) {}
  Thumbs(const Thumbs&) = delete;
  ~Thumbs();

  // Null in a scene without one.
  std::shared_ptr<game::ICharacter> Player() const;
  // The player is alive, the stick is on the screen, and the game listens to it.
  bool HaveControl() const;

  // Pushes the stick so that the player goes this way in the world, wherever it faces.
  void Walk(const Vec3& direction);
  void Stand();

  // Each makes one frame's turn, and returns how many degrees were left before it. A hand turns
  // only a share of what is left each frame, and so trails a target that moves across the sight;
  // a share of 1 keeps the sight on it.
  float Face(const Vec3& direction);
  float AimAt(const Vec3& point, float share = kTurnShare);

  // Of what is left to turn, each frame, as a hand does.
  static constexpr float kTurnShare = 0.6f;

 private:
  float Turn(Vec2 degrees, float share = kTurnShare);

  Driver& _driver;
  std::optional<int> _stickFinger, _aimFinger;
  Vec2 _stickCenter{}, _aimPosition{};
};

}  // namespace ringfall::drive
