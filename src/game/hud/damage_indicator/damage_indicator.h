#pragma once

#include <optional>

#include "core/lbv/binder.h"
#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_type.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class ICharactersStorage;
class IHudController;
class IPlayer;

KESTREL_ENUM(EDamageIndicatorLogicUnit, ShowHit);

struct DamageIndicatorData {
  std::string ToString() const;

  // Of the flash, 0 to 1.
  float Intensity = 0;
  // In sectors, clockwise from straight ahead, not yet wrapped. None when no enemy did the damage.
  std::optional<int> Direction;
};

// Shows how hard the local player was hit, and from where.
class IDamageIndicator : public core::ILogic<EDamageIndicatorLogicUnit> {
 public:
  virtual void Initialize(std::shared_ptr<IPlayer> player) = 0;
};

class DamageIndicatorController final : public IDamageIndicator, public Listener {
 public:
  static constexpr float SectorAngle = 45;
  // Damage below each bound flashes at the rate beside it, and any greater at full strength.
  static constexpr std::array DamageRanges{5, 25, 65, 100};
  static constexpr std::array IntensityRates{0.06f, 0.13f, 0.25f, 0.5f};
  static_assert(DamageRanges.size() == IntensityRates.size(), "Error. Incorrect ranges");

  using Inject = Needs<ICharactersStorage, IHudController>;
  DamageIndicatorController(std::shared_ptr<ICharactersStorage> charactersStorage,
                            std::shared_ptr<IHudController> hudController)
      : _charactersStorage(std::move(charactersStorage)),
        _hudController(std::move(hudController)) {}

  void BinderInitialize(core::BinderRef<EDamageIndicatorLogicUnit> binder) override {
    _binder = binder;
  }
  void Initialize(std::shared_ptr<IPlayer> player) override;

 private:
  void OnTakeDamage(EHitType, EDamageType, EWeaponType, int damageOwnerId, int damage);
  static float IntensityOf(int damage);
  std::optional<int> SectorOf(int attackerId) const;

  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<IHudController> _hudController;
  std::shared_ptr<IPlayer> _player;
  core::BinderRef<EDamageIndicatorLogicUnit> _binder;
};

}  // namespace ringfall::game
