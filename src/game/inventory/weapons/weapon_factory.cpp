/*
 * Builds a complete weapon for a character by joining a pooled model, a view added to that model
 * and a logic object, which talk through a binder. The weapon's record decides the branch: fists
 * get their own logic, while the other types also get a dispersion and a magazine. Who the owner
 * is decides the rest, namely whether the view is a local or a remote one, and whether aiming is
 * given the HUD and the network sender is attached. CreateWeapon runs these steps in a fixed
 * order, since the later ones send messages that only a bound view receives.
 */
#include "game/inventory/weapons/weapon_factory.h"

#include "core/pool/pool_wrapper.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/player/player.h"
#include "game/inventory/aiming/sniper_aim.h"
#include "game/inventory/animator/weapon_animator_view.h"
#include "game/inventory/dispersion/dispersion.h"
#include "game/inventory/firearm/firearm.h"
#include "game/inventory/firearm/firearm_views.h"
#include "game/inventory/fists/fists.h"
#include "game/inventory/fists/fists_views.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "kestrel/scene/scene_object.h"
#include "services/network/objects/network_container.h"

namespace ringfall::game {

namespace {
// Bots get the local views although they are not local, so the remote ones are left for characters
// that are neither local nor bots. The view is added afresh for each weapon, as the model comes
// from a pool and the view lasts only as long as the weapon.
WeaponView& AddView(SceneObject& model, EWeaponType type, const ICharacter& owner) {
  const bool isFists = type == EWeaponType::Default;
  if (!owner.IsLocal() && !owner.IsBot()) {
    // The cast gives both branches a common type; the two remote views are different classes, and
    // the conditional would not compile without it.
    return isFists ? static_cast<WeaponView&>(model.Add<RemoteWeaponDefaultView>())
                   : model.Add<RemoteWeaponView>();
  }
  if (isFists) {
    return model.Add<LocalWeaponDefaultView>();
  }
  auto& view = model.Add<LocalWeaponView>();
  // Only the firearm view of a local character or a bot needs this point, which belongs to the
  // owner's avatar and not to the model.
  view.SetRotateObject(
      owner.AvatarTransformPoints()->Point(ETransformPointKeys::ThirdPersonWeaponRotatePoint));
  return view;
}

// For human players only: a bot's weapon never gets a sender, so its view announces no shots or
// reloads.
void ConnectToPlayer(IWeapon& weapon, const IPlayer& player) {
  weapon.AimBehavior()->SetAvatarCameraController(
      player.AvatarsContainer()->AvatarCameraController());
  weapon.SetRpcController(player.NetworkContainer()->NetworkRpcController());
}
}  // namespace

WeaponFactory::WeaponFactory(
    std::shared_ptr<IWeaponDataProvider> weaponDataProvider,
    std::shared_ptr<IBulletFactory> bulletFactory, std::shared_ptr<core::IPoolWrapper> poolWrapper,
    std::shared_ptr<core::IKestrelTimeProvider> timeProvider,
    std::shared_ptr<core::IKestrelEventMediator> mediator, std::shared_ptr<IHudController> hud,
    std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher,
    std::shared_ptr<core::IKestrelAPI> kestrelAPI, std::shared_ptr<IInputController> input,
    std::shared_ptr<core::IAudioController> audio, Handle<ICharactersStorage> charactersStorage)
    : _weaponDataProvider(std::move(weaponDataProvider)),
      _bulletFactory(std::move(bulletFactory)),
      _poolWrapper(std::move(poolWrapper)),
      _timeProvider(std::move(timeProvider)),
      _mediator(std::move(mediator)),
      _hud(std::move(hud)),
      _cameraSwitcher(std::move(cameraSwitcher)),
      _kestrelAPI(std::move(kestrelAPI)),
      _input(std::move(input)),
      _audio(std::move(audio)),
      _charactersStorage(std::move(charactersStorage)) {}

// The owner must be alive, as it is dereferenced before anything is built. An unknown key throws
// in the first lookup, before a model is taken.
std::shared_ptr<IWeapon> WeaponFactory::CreateWeapon(const std::string& weaponKey,
                                                     Handle<ICharacter> owner) {
  const WeaponDataPtr data = _weaponDataProvider->GetWeaponData(weaponKey);
  // First, since it refuses an unknown type: no model is taken for nothing.
  auto aim = CreateAimBehavior(data->WeaponType, *owner);
  SceneObject& model = SpawnModel(weaponKey, *owner);
  WeaponView& view = AddView(model, data->WeaponType, *owner);
  // The view needs the pool at the end of its life, when it hands the model back.
  view.SetDependeces(_poolWrapper);

  auto weapon = CreateLogic(weaponKey, data, owner, model, std::move(aim));
  // Has to come before the calls below: a weapon without a binder drops its messages silently, so
  // the view would get neither the sender nor the order to hide.
  core::BinderExtension::Bind(weapon, view);
  if (const auto* player = dynamic_cast<IPlayer*>(owner.Get()); player && !player->IsBot()) {
    ConnectToPlayer(*weapon, *player);
  }
  // A new weapon starts hidden, and shows when its holder selects it.
  weapon->SetVisible(false);
  return weapon;
}

SceneObject& WeaponFactory::SpawnModel(const std::string& weaponKey, const ICharacter& owner) {
  SceneObject& pivot =
      owner.AvatarTransformPoints()->Point(ETransformPointKeys::ThirdPersonWeaponPivot);
  // The key doubles as the name of the model's pool, so each weapon record needs a pool of the
  // same name.
  SceneObject* model = _poolWrapper->Spawn(weaponKey, Vec3(0), &pivot);
  if (!model) {
    throw Error("Error. No pool of models for weaponKey: {}", weaponKey);
  }
  // Set on every spawn, because a pooled model can come back with the unrotated pose that the
  // view's AttachTo gave it.
  model->SetLocalPose(Vec3(0), Euler(-90, 0, 0));
  model->SetLocalScale(Vec3(1));
  return *model;
}

std::shared_ptr<IWeapon> WeaponFactory::CreateLogic(const std::string& weaponKey,
                                                    const WeaponDataPtr& data,
                                                    const Handle<ICharacter>& owner,
                                                    SceneObject& model,
                                                    std::shared_ptr<IWeaponAimBehavior> aim) {
  const auto item = std::make_shared<InventoryItemData>(weaponKey, data->WeaponIcon,
                                                        EInventoryItemType::Weapon, 1);
  const auto animator = std::make_shared<WeaponAnimatorController>();
  // The animator has a binder link of its own, to a view that is already part of the model; the
  // weapon's link is made later, in CreateWeapon.
  core::BinderExtension::Bind(animator, model.Get<WeaponAnimatorView>());
  // Fists leave here, so no magazine or dispersion is made for them.
  if (data->WeaponType == EWeaponType::Default) {
    return std::make_shared<WeaponDefault>(owner, animator, data, aim, item, _audio,
                                           _charactersStorage, _kestrelAPI, _mediator);
  }
  const auto dispersion = CreateDispersion(data);
  const auto magazine = std::make_shared<DefaultMagazine>(owner, data, _mediator);
  return std::make_shared<Weapon>(owner, data, item, _bulletFactory, dispersion, magazine, animator,
                                  aim, _timeProvider, _audio);
}

std::shared_ptr<IWeaponAimBehavior> WeaponFactory::CreateAimBehavior(EWeaponType type,
                                                                     const ICharacter& owner) {
  using enum EWeaponType;
  // Stricter than the test in AddView: a bot gets a local view, but its aiming must not touch this
  // machine's HUD, camera or input. Such owners get the same behaviour classes with null in place
  // of those services.
  const bool hasScreen = owner.IsLocalPlayer();
  switch (type) {
    case Default:
    case Melee:
      return std::make_shared<NothingWeaponAimBehavior>();
    case Sniper:
      return hasScreen ? std::make_shared<SniperWeaponAimBehavior>(_input, _hud, _cameraSwitcher)
                       : std::make_shared<SniperWeaponAimBehavior>(nullptr, nullptr, nullptr);
    case Pistol:
    case Shotgun:
    case Rifle:
    case SubmashineGun:
    case MashineGun:
      return std::make_shared<NormalWeaponAimBehavior>(hasScreen ? _hud : nullptr);
    // None shares the throw below with values outside the enum, so a record without a usable type
    // stops CreateWeapon early.
    case None:
      break;
  }
  throw Error("Error. Weapon type is out of range: {}", type);
}

std::shared_ptr<IDispersionBehavior> WeaponFactory::CreateDispersion(const WeaponDataPtr& data) {
  using enum EWeaponType;
  std::shared_ptr<IDispersionBehavior> dispersion;
  // Sniper, Rifle, SubmashineGun and MashineGun take the other branch. Default and None do not get
  // this far, since CreateLogic and CreateAimBehavior have dealt with them.
  if (data->WeaponType == Melee || data->WeaponType == Pistol || data->WeaponType == Shotgun) {
    dispersion = std::make_shared<StaticDipersion>();
  } else {
    dispersion = std::make_shared<TimeSmoothDipersion>(_mediator, _timeProvider);
  }
  // The record is set before the dispersion is handed out, so the weapon never holds one without
  // its data.
  dispersion->SetWeaponData(data);
  return dispersion;
}

}  // namespace ringfall::game
