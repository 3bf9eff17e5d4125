#pragma once

#include "game/inventory/weapons/weapon_view.h"

namespace ringfall::game {

class FirearmView : public WeaponView {
 protected:
  void Launch(IBullet& bullet, const Vec3& position, const Vec3& direction, double shotTime);
};

// For the local player and for bots: aims and launches their bullets.
class LocalWeaponView final : public FirearmView {
 public:
  // In degrees. What lies further off the barrel is too near to aim at.
  static constexpr float MaxAngleBetweenWeaponAndCamera = 35;

  // One frame's step of rolling a part until its up axis points at the point. Speed is per second.
  static void RollTowards(SceneObject& part, const Vec3& point, float speed);

  // The part of the avatar that turns with a bot's aim.
  void SetRotateObject(Handle<SceneObject> rotateTransform) { _rotateObject = rotateTransform; }
  void BinderInitialize(core::BinderRef<Unit> binder) override;

  // Where the aim ends when it meets nothing, in metres.
  float MaxDistanceToTarget = 10000;

 private:
  void SetLookAtPosition(const Vec3& point) override;
  void SetViewportShotValues(const Vec2& point) override { _viewportPoint = point; }
  void ShotToCameraDirection(Handle<IBullet> bullet);
  void ShotToWeaponDirection(Handle<IBullet> bullet);
  Vec3 ShotOrigin() const;

  // Where a shot from the origin goes, and in metres a second how fast what it is aimed at goes on
  // by itself on this client: a copy of a character that is simulated elsewhere.
  Vec3 AimFrom(const Vec3& origin) const;
  // The object that a shot's line meets first, if any.
  const SceneObject* FirstMet(const Vec3& origin, const Vec3& direction) const;

  Vec2 _viewportPoint{0};
  Handle<SceneObject> _rotateObject;
};

// For other clients' players: launches the bullets that they report.
class RemoteWeaponView final : public FirearmView {
 public:
  void BinderInitialize(core::BinderRef<Unit> binder) override;
};

}  // namespace ringfall::game
