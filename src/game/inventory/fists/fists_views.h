/*
 * Shows the blood and ground effects of a fist blow, with one view for owners played on this
 * client and one for the rest.
 */
#pragma once

#include "game/inventory/weapons/weapon_view.h"

namespace ringfall::game {

class FistsView : public WeaponView {
 public:
  static constexpr char BloodFxName[] = "BloodFX";
  static constexpr char GroundFxName[] = "GroundFX";

  void BinderInitialize(core::BinderRef<Unit> binder) override;

 private:
  // Asked anew for each effect, so the effect faces according to where SpawnBulletPoint points at
  // that moment.
  virtual Vec3 EffectDirection() const = 0;
  void ShowEffect(std::string_view name, const Vec3& point);
};

// For the local player and for bots.
class LocalWeaponDefaultView final : public FistsView {
 public:
  void BinderInitialize(core::BinderRef<Unit> binder) override;

 private:
  Vec3 EffectDirection() const override;
};

// For other clients' players.
class RemoteWeaponDefaultView final : public FistsView {
 private:
  Vec3 EffectDirection() const override;
};

}  // namespace ringfall::game
