#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/handle.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

class ICharacter;

// The point that a shooter aims at. Its holder updates it every frame, before reading it.
class ILockTarget : public core::IUpdatable {
 public:
  virtual Vec3 Position() const = 0;
  // A number that the holder may keep here.
  virtual float UnlockMagniture() const = 0;
  virtual void SetUnlockMagniture(float value) = 0;
};

class IHaveLockTarget {
 public:
  virtual ~IHaveLockTarget() = default;

  // An empty handle releases the lock.
  virtual void SetLockTarget(Handle<ILockTarget> lockTarget) = 0;
};

// Leads the target's eyes along its way, and wobbles the more the further off it is. It stays put
// once either character is gone.
class LockTarget final : public ILockTarget, public Listener {
 public:
  // What a dispersion of 0 stands for.
  static constexpr float DefaultDispersion = 0.3f;
  // Seconds from one wobble to the next.
  static constexpr float DeltaTimeGetRandomVector = 0.2f;

  LockTarget(Handle<ICharacter> ownerPlayer, Handle<ICharacter> targetPlayer, float dipersion);

  Vec3 Position() const override { return _position; }
  float UnlockMagniture() const override { return _unlockMagniture; }
  void SetUnlockMagniture(float value) override { _unlockMagniture = value; }
  void CustomUpdate(float deltaTime) override;

 private:
  Vec3 Predict(float distance) const;
  Vec3 Wobble(float distance, float deltaTime);

  Handle<ICharacter> _ownerPlayer;
  Handle<ICharacter> _targetPlayer;
  float _dipersion;
  Vec3 _position;
  float _unlockMagniture = 0;
  float _counterTime = 0;
  Vec3 _randomVectorFrom{0};
  Vec3 _randomVectorTo{0};
};

}  // namespace ringfall::game
