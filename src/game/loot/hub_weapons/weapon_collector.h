/*
 * Gives the hub one call that exchanges the player's weapon, to be made as often as the player
 * asks. Behind it the seeker tells which model is meant, the data provider what weapon that is,
 * the two factories make the new items, and the objects manager changes what is on the stand.
 */
#pragma once

#include "game/inventory/weapons/weapon_data.h"
#include "kestrel/support/container.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

class IAmmoFactory;
class IPlayer;
class IWeaponDataProvider;
class IWeaponFactory;
class IWeaponObjectsManager;
class IWeaponSeeker;

// Swaps the hub player's weapon for the one that it looks at, which comes with endless ammunition.
class IWeaponCollectorBase {
 public:
  virtual ~IWeaponCollectorBase() = default;

  // Must come before collecting: it stores the player and loads the list of weapons.
  virtual void Initialize(Handle<IPlayer> localPlayer) = 0;
  // Does nothing when no known weapon is in sight.
  virtual void TryToCollectWeapon() = 0;
};

class WeaponCollectorBase final : public IWeaponCollectorBase {
 public:
  using Inject = Needs<IWeaponSeeker, IWeaponFactory, IWeaponDataProvider, IAmmoFactory,
                       IWeaponObjectsManager>;
  WeaponCollectorBase(std::shared_ptr<IWeaponSeeker> weaponSeeker,
                      std::shared_ptr<IWeaponFactory> weaponFactory,
                      std::shared_ptr<IWeaponDataProvider> weaponDataProvider,
                      std::shared_ptr<IAmmoFactory> ammoFactory,
                      std::shared_ptr<IWeaponObjectsManager> weaponObjectsManager);

  void Initialize(Handle<IPlayer> localPlayer) override;
  void TryToCollectWeapon() override;

 private:
  // The place is that of the model just taken, so the two weapons trade places.
  void PutDownHeldWeapon(const Vec3& position, const Quat& rotation);

  std::shared_ptr<IWeaponSeeker> _weaponSeeker;
  std::shared_ptr<IWeaponFactory> _weaponFactory;
  std::shared_ptr<IWeaponDataProvider> _weaponDataProvider;
  std::shared_ptr<IAmmoFactory> _ammoFactory;
  std::shared_ptr<IWeaponObjectsManager> _weaponObjectsManager;
  Handle<IPlayer> _localPlayer;
  // Filled once by Initialize, and searched by the name of the model.
  std::vector<WeaponDataPtr> _weaponInfos;
};

}  // namespace ringfall::game
