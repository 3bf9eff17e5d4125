#pragma once

#include <functional>
#include <optional>

#include "core/lbv/binder.h"

namespace kestrel {
class AudioSource;
}

namespace ringfall::core {
class IAudioController;
}

namespace ringfall::game {

class ICharacterModel;

KESTREL_ENUM(EBotAvatarControllerLogicUnit, SetPosition, SetRotation, SetVelocity, SetVisible,
             SetFlashing, SetCollisionState, SetNavMeshAgentState, SetMoveTargetPosition,
             SetInterpolatePosition, SetMoveState, SetAudioSource, TryJump, SetPositionFromView,
             SetRotationFromView, SetVelocityFromView, SetMoveDirectionFromView, Destroy);

// Where a copy is gliding to, if anywhere, and at how many metres a second. The goal of a copy of a
// running bot goes on at its own velocity, in metres a second, and the copy with it.
struct BotGlide {
  std::optional<Vec3> Position;
  float Speed = 0;
  Vec3 Velocity{0};
};

// Moves, turns, shows and hides a bot's body, and keeps its model up to date with where that is.
class IBotAvatarController : public core::ILogic<EBotAvatarControllerLogicUnit> {
 public:
  // As last asked for. The agent itself runs only where the bot is local.
  virtual bool NavMeshAgentState() const = 0;

  virtual void SetPosition(const Vec3& position) = 0;
  // Euler angles.
  virtual void SetRotation(const Vec3& rotation) = 0;
  virtual void SetVelocity(const Vec3& velocity) = 0;
  virtual void SetCollisionState(bool collisionState) = 0;
  // Switching the agent off makes it forget its destination and its stop.
  virtual void SetNavMeshAgentState(bool navMeshAgentState) = 0;
  virtual void SetVisible(bool visible) = 0;
  // In seconds; 0 ends the blinking.
  virtual void SetFlashing(float flashingTime) = 0;
  // False silences the footsteps; only moving starts them.
  virtual void SetWalkAudioState(bool state) = 0;
  virtual void Jump() = 0;
  // Ignored while the agent is off, as is SetMoveState.
  virtual void SetTargetPosition(const Vec3& position) = 0;
  // Without a position, ends the glide.
  virtual void SetIntepolatePosition(const std::optional<Vec3>& position, float speed,
                                     const Vec3& goalVelocity = Vec3(0)) = 0;
  virtual void SetMoveState(bool state) = 0;
  // Removes the bot's object from the scene.
  virtual void Destroy() = 0;
};

class BotAvatarController final : public IBotAvatarController, public Listener {
 public:
  // The impulse of a jump.
  static constexpr float JumpForce = 5;
  // Compared with the squared direction of motion, so any motion at all is heard.
  static constexpr float MinMoveSpeedForRun = 0.2f;
  static constexpr const char* RunSoundPath = "Run";

  BotAvatarController(std::shared_ptr<ICharacterModel> characterModel,
                      std::shared_ptr<core::IAudioController> audioController,
                      std::function<bool()> getIsLocalFunc);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  bool NavMeshAgentState() const override { return _navMeshAgentState; }
  void SetPosition(const Vec3& position) override;
  void SetRotation(const Vec3& rotation) override;
  void SetVelocity(const Vec3& velocity) override;
  void SetCollisionState(bool collisionState) override;
  void SetNavMeshAgentState(bool navMeshAgentState) override;
  void SetVisible(bool visible) override;
  void SetFlashing(float flashingTime) override;
  void SetWalkAudioState(bool state) override;
  void Jump() override;
  void SetTargetPosition(const Vec3& position) override;
  void SetIntepolatePosition(const std::optional<Vec3>& position, float speed,
                             const Vec3& goalVelocity = Vec3(0)) override;
  void SetMoveState(bool state) override;
  void Destroy() override;

 private:
  void StorePosition(const Vec3& position);
  void SetVelocityFromView(const Vec3& velocity);
  void SetMoveDirectionFromView(const Vec3& localVelocity);
  void SetAudioRun(bool state);
  void FetchAudioSource();

  std::shared_ptr<ICharacterModel> _characterModel;
  std::shared_ptr<core::IAudioController> _audioController;
  std::function<bool()> _getIsLocalFunc;
  core::BinderRef<LogicUnit> _binder;
  bool _navMeshAgentState = true;
  bool _audioRunState = false;
  bool _audioLoadFail = false;
  Handle<AudioSource> _audioSourceRun;
};

}  // namespace ringfall::game
