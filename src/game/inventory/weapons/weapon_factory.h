/*
 * Declares the factory that turns a weapon key and an owner into a finished weapon. Its one public
 * operation runs the private steps in turn: choose the aiming, spawn the model, then build the
 * logic around both. The services it holds are shared with the weapons it makes, and it keeps no
 * record of those weapons.
 */
#pragma once

#include "game/inventory/weapons/weapon.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class IAudioController;
class IKestrelAPI;
class IKestrelEventMediator;
class IKestrelTimeProvider;
class IPoolWrapper;
}  // namespace ringfall::core

namespace ringfall::game {

class IBulletFactory;
class ICameraControllerSwitcher;
class ICharactersStorage;
class IDispersionBehavior;
class IHudController;
class IInputController;
class IWeaponDataProvider;

// Takes a weapon's model from its pool, and pairs it with the logic that its type calls for.
class WeaponFactory final : public IWeaponFactory {
 public:
  using Inject =
      Needs<IWeaponDataProvider, IBulletFactory, core::IPoolWrapper, core::IKestrelTimeProvider,
            core::IKestrelEventMediator, IHudController, ICameraControllerSwitcher,
            core::IKestrelAPI, IInputController, core::IAudioController, ICharactersStorage>;
  // The parameters stand in the same order as the types in Inject, so a new service has to be
  // added to both lists.
  WeaponFactory(std::shared_ptr<IWeaponDataProvider> weaponDataProvider,
                std::shared_ptr<IBulletFactory> bulletFactory,
                std::shared_ptr<core::IPoolWrapper> poolWrapper,
                std::shared_ptr<core::IKestrelTimeProvider> timeProvider,
                std::shared_ptr<core::IKestrelEventMediator> mediator,
                std::shared_ptr<IHudController> hud,
                std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher,
                std::shared_ptr<core::IKestrelAPI> kestrelAPI,
                std::shared_ptr<IInputController> input,
                std::shared_ptr<core::IAudioController> audio,
                Handle<ICharactersStorage> charactersStorage);

  // Throws when the key has no record, its type is not usable or its pool is missing. The weapon
  // comes back hidden.
  std::shared_ptr<IWeapon> CreateWeapon(const std::string& weaponKey,
                                        Handle<ICharacter> owner) override;

 private:
  // Never gives null: a missing pool throws. The model stays the pool's, and goes back to it when
  // the weapon is disposed.
  SceneObject& SpawnModel(const std::string& weaponKey, const ICharacter& owner);
  // Expects a model that already carries its animator view.
  std::shared_ptr<IWeapon> CreateLogic(const std::string& weaponKey, const WeaponDataPtr& data,
                                       const Handle<ICharacter>& owner, SceneObject& model,
                                       std::shared_ptr<IWeaponAimBehavior> aim);
  // Also serves as the check on the type, so it runs before SpawnModel.
  std::shared_ptr<IWeaponAimBehavior> CreateAimBehavior(EWeaponType type, const ICharacter& owner);
  std::shared_ptr<IDispersionBehavior> CreateDispersion(const WeaponDataPtr& data);

  std::shared_ptr<IWeaponDataProvider> _weaponDataProvider;
  std::shared_ptr<IBulletFactory> _bulletFactory;
  // Shared with each view, which despawns its own model through it.
  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  std::shared_ptr<core::IKestrelTimeProvider> _timeProvider;
  std::shared_ptr<core::IKestrelEventMediator> _mediator;
  // Reaches the aiming of the local player's weapons only, as do the camera switcher and the
  // input.
  std::shared_ptr<IHudController> _hud;
  std::shared_ptr<ICameraControllerSwitcher> _cameraSwitcher;
  std::shared_ptr<core::IKestrelAPI> _kestrelAPI;
  std::shared_ptr<IInputController> _input;
  std::shared_ptr<core::IAudioController> _audio;
  // Weak, because bots hold this factory.
  Handle<ICharactersStorage> _charactersStorage;
};

}  // namespace ringfall::game
