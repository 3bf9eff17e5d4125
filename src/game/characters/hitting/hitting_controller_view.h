#pragma once

#include "core/lbv/view.h"
#include "game/characters/hitting/avatar_hitting.h"

namespace ringfall::game {

class HitCollider;

// Passes on what the HitCollider of its object reports.
class HittingControllerView final : public core::View<EHittingLogicUnit> {
 public:
  // Metres: how far off a thrown-out item lands, and how much room that takes.
  static constexpr float FreePlaceOffsetFromPlayer = 2;
  static constexpr float RaycastDistance = 2.5f;

  // The character's.
  int Id() const { return _id; }

  void BinderInitialize(core::BinderRef<EHittingLogicUnit> binder) override;
  void Wake() override;

 private:
  void SendHit(int ownerId, int damage, WeaponDataPtr weaponData, EHitType hitType,
               Delegate<> bulletAction, std::optional<double> shotTime);
  void SendDropItemArea(std::shared_ptr<IDropItem> dropItem, bool inArea);
  void SendDeathArea(bool inArea);
  Vec3 FindFreePlace() const;

  int _id = 0;
  Handle<HitCollider> _hitCollider;
};

}  // namespace ringfall::game
