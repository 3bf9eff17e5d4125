#pragma once

#include "game/inventory/bullets/bullet.h"
#include "kestrel/physics/contact.h"
#include "kestrel/scene/component.h"

namespace ringfall::game {

// Base of the pooled projectiles. The object also has a PhysicsBody and a DespawnByTimeComponent.
class BulletTemplate : public Component, public IBullet, public IContactListener {
 public:
  int OwnerId() const final { return _ownerId; }
  int Damage() const final { return _damage; }
  WeaponDataPtr OwnerWeaponData() const final { return _weaponData; }
  std::optional<Vec3> Direction() const final { return _direction; }
  Vec3 Dispersion() const final { return _dispersion; }
  void SetDispersion(const Vec3& dispersion) final { _dispersion = dispersion; }
  Vec3 Position() const final;
  double ShotTime() const final { return _shotTime; }

  void InitializationLogic(int ownerId, int damage, WeaponDataPtr weaponData) final;
  void CarryAlong(const SceneObject* aimedAt) final;
  void Replay() final { _isReplayed = true; }
  bool PassesBy(const SceneObject& character, const Vec3& point) const override;
  void InitializationView(const Vec3& position, const Vec3& direction, double shotTime) final;
  void PassThrough(const PhysicsBody& shooter) final;
  void SetOnCollisionCallback(Delegate<> onCollision) final { _onCollision = onCollision; }
  void Despawn() final;

  // The longest flight, in seconds.
  float DespawnTime = 2;
  // Metres from the camera within which hits show an effect.
  float FxDistance = 80;
  // The names of two pools; either may be empty.
  std::string GroundFx;
  std::string BloodFx;

 protected:
  // The time is in seconds of the room's clock.
  virtual void LaunchBullet(const Vec3& direction, double shotTime) = 0;
  // Sets a shell's way for the next step of the physics: its own and that of the copy that it was
  // aimed at.
  void FollowAimedAt(float deltaTime);
  // Before each step of the physics, a bullet that flies straight meets the copy that it was aimed
  // at on its own line.
  void MeetAimedAt(float deltaTime);

  PhysicsBody& Body() const;
  bool IsOwnShot() const { return _isOwnShot; }
  bool IsReplayed() const { return _isReplayed; }
  // Metres from the muzzle within which a replayed shot has been judged where its victims were.
  float JudgedReach() const { return _judgedReach; }
  void SetJudgedReach(float metres) { _judgedReach = metres; }
  Vec3 Muzzle() const { return _muzzle; }
  // Whether a replayed shot met a character whose damage is decided here, as that character stood
  // when the shot passed it, on the stretch from `from`, which it reached at `reachedFrom` by the
  // room's clock, to `to`, flying at `speed` metres a second; the scenery from `clearFrom` on stops
  // it first. Such a hit is taken.
  bool JudgeStretch(const Vec3& from, const Vec3& to, double reachedFrom, float speed,
                    const Vec3& clearFrom);
  // Whether a character judged here has taken this replayed shot, which then goes no further. Its
  // body may stand still a while before that, at a character that it passes by.
  bool HasBeenTaken() const { return _hasBeenTaken; }
  bool ShowFx(const Vec3& position) const;
  void ShowEffect(const std::string& name, const Contact& contact) const;

  Delegate<> _onCollision;

 private:
  int _ownerId = 0;
  int _damage = 0;
  WeaponDataPtr _weaponData;
  std::optional<Vec3> _direction;
  Vec3 _dispersion{0};
  // Of this flight: whether it is this client's own shot, and the copy that it was aimed at.
  bool _isOwnShot = false;
  Handle<const SceneObject> _aimedAt;
  // Where that copy stood at the shot, and how far a shell has gone along with it since.
  Vec3 _aimedFrom{0};
  Vec3 _carried{0};
  // Of the last step.
  Vec3 _carryVelocity{0};
  Vec3 _muzzle{0};
  double _shotTime = 0;
  float _judgedReach = 0;
  bool _isReplayed = false;
  bool _hasBeenTaken = false;
};

// Flies straight. A replayed one makes up for the time that its message took.
class StandartBullet final : public BulletTemplate {
 public:
  float Speed() const override { return MoveSpeed; }
  void OnContact(const Contact& contact) override;
  void FixedStep(float deltaTime) override;
  void Update(float deltaTime) override;
  void LateUpdate(float deltaTime) override;

  // In metres a second.
  float MoveSpeed = 150;
  // The streak that trails behind it: at most a metre long until it is stretched.
  Handle<SceneObject> Tracer;

 private:
  void LaunchBullet(const Vec3& direction, double shotTime) override;
  // Whether a replayed shot met a character whose damage is decided here on its way from the
  // judged reach to `reached`.
  bool JudgeOnTheWay(const Vec3& reached, double shotTime);

  Vec3 _startPosition{0};
};

// A shell: it falls as it flies, and bursts on anything but a character. A replayed one makes up
// for the time that its message took.
class RigidbodyBullet final : public BulletTemplate {
 public:
  // A shell flies as fired, and bursts on whatever it meets; a replayed one meets a character whose
  // damage is decided here only where that character stood as the shell got there.
  bool PassesBy(const SceneObject& part, const Vec3& point) const override;
  float Speed() const override { return StartVelocityFactor; }
  void OnContact(const Contact& contact) override;
  void FixedStep(float deltaTime) override;
  void Update(float deltaTime) override;

  // The damage falls from full at the centre to none at this many metres.
  float SplashDamageRadius = 5;
  // In metres a second.
  float StartVelocityFactor = 40;

 private:
  void LaunchBullet(const Vec3& direction, double shotTime) override;
  void Splash();
  // Where a replayed shell is that many seconds after its shot.
  Vec3 FlownTo(float seconds) const;
  // Whether a replayed shell, judged along its fall from as far as it has been judged to that many
  // seconds after its shot, was taken there. Where it has come by the time its message is heard is
  // judged at once.
  bool JudgeFallTo(float seconds);

  // Seconds from the shot as far as which a replayed shell has been judged.
  float _flown = 0;
};

}  // namespace ringfall::game
