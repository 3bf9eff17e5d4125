#pragma once

#include "game/characters/model/character_model.h"
#include "game/inventory/groups/group_advanced.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class IArmor;
class IHudController;
class IPlayer;

// The local player wears the armor in the first slot: the model's Armor mirrors its points, and
// weapon damage wears it down. No other character's armor counts.
class IArmorController : public virtual IDisposable {
 public:
  virtual void Initialize(Handle<IPlayer> localPlayer) = 0;
  virtual void FindAndSelectBestArmor() = 0;
};

class ArmorController final : public IArmorController, public Listener {
 public:
  using Inject = Needs<IHudController>;
  explicit ArmorController(std::shared_ptr<IHudController> hud);

  void Initialize(Handle<IPlayer> localPlayer) override;
  void FindAndSelectBestArmor() override;
  void Dispose() override;

 private:
  void ApplyWornArmor();
  void Absorb(EHitType, EDamageType damageType, EWeaponType, int damageOwnerId, int damage);

  std::shared_ptr<IHudController> _hudController;
  std::shared_ptr<ICharacterModel> _model;
  std::shared_ptr<IInventoryGroupAdvanced<IArmor>> _armorGroup;
};

}  // namespace ringfall::game
