/*
 * Builds a small world in which players with weapons can be tested without a server: a floor, a
 * camera, the game's services in a container, and recorders in place of the HUD, the daily tasks
 * and the network. The constructor registers the templates and pools, binds the services and then
 * loads the configuration and audio through them. Players are added after that, and are given
 * weapons and ammunition one by one. What the game reports ends up in maps of the fixture, where
 * tests can read it.
 */
#include "testing/armory_test.h"

#include "content/screens/weapon_widgets.h"
#include "content/templates/player_templates.h"
#include "content/templates/skin_views.h"
#include "content/templates/sound_templates.h"
#include "content/templates/weapon_templates.h"
#include "core/audio/audio_controller.h"
#include "core/config/configs_provider.h"
#include "core/lifecycle/kestrel_api.h"
#include "core/pool/pool_wrapper.h"
#include "core/pool/pools_manager.h"
#include "core/profile/shared_data.h"
#include "core/providers/time_provider.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/avatar/avatars_container_builder.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/player/player_factory.h"
#include "game/characters/player/player_views_factory.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container_builder.h"
#include "game/hud/cameras/camera_switcher.h"
#include "game/hud/input/input_controller.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/bullets/bullet_factory.h"
#include "game/modes/parents/vessel_parent_storage.h"
#include "infrastructures/weapon_bindings.h"
#include "kestrel/physics/collider.h"
#include "kestrel/render/camera.h"
#include "services/network/objects/object_creator.h"
#include "shop/skins/skins_data_provider.h"

namespace ringfall::game {

namespace {
// Used for both the profile and the view of each player, so the two agree.
constexpr char kSkin[] = "TrainingSoldier";

// Passes the engine's frames on to the event mediator, so services that listen there move whenever
// a test steps the engine. Mediator has to be set before the first frame.
struct Ticker final : Component {
  void Update(float deltaTime) override { Mediator->CustomUpdate(deltaTime); }

  Handle<core::IKestrelEventMediator> Mediator;
};

// Keeps the last state set for each element and ignores everything else. An element that was not
// touched has no entry, which differs from one that was switched off.
struct RecordingHud final : IHudController {
  explicit RecordingHud(std::map<EHudControllerElement, bool>& shown) : Shown(shown) {}

  void SetElementState(EHudControllerElement element, bool on) override { Shown[element] = on; }
  void BinderInitialize(core::BinderRef<LogicUnit>) override {}
  void Initialize() override {}
  void ShowAllElements() override {}
  void HideAllElements() override {}
  void ActivateHudRoot() override {}
  void DeactivateHudRoot() override {}
  void SetElementAnchors(EHudControllerElement, const Vec2&, const Vec2&) override {}
  void SetElementAnchoredPosition(EHudControllerElement, const Vec2&) override {}
  void SetWeaponButtonsState(bool) override {}

  // Refers to the fixture's own map. The fixture declares its container after the map, so the
  // container is destroyed first and a recorder that it holds does not outlive what it writes to.
  std::map<EHudControllerElement, bool>& Shown;
};

struct RecordingTasks final : liveops::IDailyTasksProgressStorage {
  explicit RecordingTasks(std::map<liveops::EDailyTasksType, int>& credited) : Credited(credited) {}

  // Sums up per task: credits of 2 and 3 leave 5, and a task met for the first time starts from 0.
  void AddProgress(liveops::EDailyTasksType task, int value) override { Credited[task] += value; }
  void Initialize() override {}
  std::vector<Progress> GetDailyTaskProgressDatas() const override { return {}; }
  Progress GetDailyTaskProgressDataByRank(int) const override { return nullptr; }
  void SetDailyTaskProgressData(Progress) override {}
  void SaveTasks() override {}

  std::map<liveops::EDailyTasksType, int>& Credited;
};

// A camera that does nothing, registered under None so that a switch to that type finds a
// controller and leaves the camera in place.
struct IdleRig final : ICameraController {
  void SetCameraNear(float) override {}
  void SetCameraFar(float) override {}
  void SetLateUpdateState(bool) override {}
  void SetCameraParent(SceneObject*) override {}
};
}  // namespace

void ArmoryTest::Wire::SetProperty(const std::string& name, services::NetworkValue value) {
  // Stored before the listeners are told, so one that reads the property back gets the new value.
  Values[name] = value;
  NotifyChanges({{name, value}});
}

services::NetworkValue ArmoryTest::Wire::GetProperty(const std::string& name) const {
  // A name that was not set gives an empty value, where at() alone would throw.
  return Values.contains(name) ? Values.at(name) : services::NetworkValue();
}

void ArmoryTest::Wire::RPC(const std::string& name, services::ERPCTargets,
                           services::NetworkValues parameters) {
  // The call is delivered to nobody. Its parameters are added to the list for that name in the
  // order of the calls, and the targets are not kept.
  Calls[name].push_back(std::move(parameters));
}

ArmoryTest::ArmoryTest() {
  core::ConfigureJsonMapper();
  content::RegisterSoundTemplates();
  content::RegisterSkinViews();
  content::RegisterPlayerTemplates();
  content::RegisterWeaponSelectors();
  content::AddWeaponPools();
  // Two high around -1, so the top of the floor lies at y = 0, where players stand by default.
  AddWall({0, -1, 0}, {400, 2, 400});
  SceneObject::Create("Camera").Add<Camera>().Object().SetPosition({0, 1.3f, 0});
  BindServices();

  // Everything from here on resolves services, so it has to follow BindServices.
  Get<core::IMainConfig>()->LoadData("Jsons/MainConfig");
  Get<core::SharedData>()->SkinName = kSkin;
  Get<core::IAudioController>()->Initialize2DAudio("Sounds/Game", 20, "Sounds/Common");
  Get<core::IAudioController>()->Initialize3DAudio("Sounds/Game", 4, "Sounds/Common");
  // Made under the name that the bullet factory uses, since there is no scene here to provide it.
  Get<IVesselParentStorage>()->CreateVessel(BulletFactory::kParentName);
  Get<ICameraControllerSwitcher>()->Add(ECameraControllerType::None, std::make_shared<IdleRig>());
}

// Binds the game's own classes, apart from the recorders handed over as finished instances. The
// ticker and the mediator need each other's surroundings: the API is made from the ticker, and the
// mediator comes out of the container, so the ticker gets it last.
void ArmoryTest::BindServices() {
  using namespace core;
  auto& ticker = SceneObject::Create("Ticker").Add<Ticker>();
  _container.BindInstance<IKestrelAPI>(std::make_shared<KestrelAPI>(ticker));
  _container.BindInstance<IHudController>(std::make_shared<RecordingHud>(_shown));
  _container.BindInstance<liveops::IDailyTasksProgressStorage>(
      std::make_shared<RecordingTasks>(_credited));
  _container.Bind<IKestrelEventMediator, KestrelEventMediator>();
  _container.Bind<IKestrelResourceProvider, KestrelResourceProvider>();
  _container.Bind<IKestrelTimeProvider, KestrelKestrelTimeProvider>();
  _container.Bind<IMainConfig, ConfigsProvider<EConfigProperty>>();
  _container.Bind<IPoolWrapper, PoolWrapper>();
  _container.Bind<SharedData>();
  _container.Bind<shop::ISkinsDataProvider, shop::SkinsDataProvider>();
  _container.Bind<services::INetworkObjectCreator, services::RelayObjectCreator>();
  _container.Bind<IInputController, InputController>();
  _container.Bind<ICameraControllerSwitcher, CameraControllerSwitcher>();
  _container.Bind<ICharactersStorage, CharactersStorage>();
  _container.Bind<IPlayerFactory, PlayerFactory>();
  _container.Bind<IPlayerViewsFactory, PlayerViewsFactory>();
  _container.Bind<IAvatarsContainerBuilder, AvatarsContainerBuilder>();
  BindAudio(_container);
  BindWeapons(_container);
  BindMatchItems(_container);
  ticker.Mediator = Get<IKestrelEventMediator>();
}

// Builds a player in the order its parts depend on each other: view, avatars, network, weapons,
// and then position and health. A local player and a copy differ in the builders used and in who
// gets a weapon in hand here.
ArmoryTest::PlayerPtr ArmoryTest::Add(int id, const Vec3& position, bool isLocal) {
  SceneObject& view = Get<IPlayerViewsFactory>()->CreateLocalViewVessel(kSkin);
  const PlayerPtr player = Get<IPlayerFactory>()->CreatePlayer("Tester", isLocal);
  player->SetAvatarTransformPoints(view.Require<AvatarTransformPoints>());
  const auto avatars = Get<IAvatarsContainerBuilder>();
  isLocal ? avatars->BuildLocalAvatarsContainer(*player, view)
          : avatars->BuildRemoteAvatarsContainer(*player, view);
  player->NetworkContainer()->SetNetworkId(id);
  // The wire is created the first time an id is used. A player and a copy added with the same id
  // get the same one, so what the player sets reaches the copy. The map does not move its elements
  // when further ids are added.
  player->NetworkContainer()->SetNetworkRpcController(_wires[id]);
  player->NetworkContainer()->SetNetworkPlayerProperties(_wires[id]);

  // Made for both kinds and set as the default weapon, but only the local player has it put in
  // hand and attached to the pivot below.
  const auto fists = Get<IWeaponFactory>()->CreateWeapon("Fistattack", player);
  player->WeaponsContainer()->SetDefaultWeapon(fists);
  if (isLocal) {
    Get<IWeaponsContainerBuilder>()->BuildLocalPlayerWeapons(player);
    player->WeaponsContainer()->SetCurrentWeapon(fists);
    fists->SetParent(
        player->AvatarTransformPoints()->Point(ETransformPointKeys::ThirdPersonWeaponPivot));
  } else {
    Get<IWeaponsContainerBuilder>()->BuildRemotePlayerWeapons(player);
  }
  // The scene object and the model are both told, so they agree from the start.
  view.SetPosition(position);
  player->Model()->SetPosition(position, true);
  // Filled up to the maximum so that the player begins alive.
  player->Model()->SetHp(player->Model()->MaxHp());
  return player->Build(Get<ICharactersStorage>());
}

// Puts the weapon into the inventory and no further; Arm is what takes it in hand.
std::shared_ptr<IWeapon> ArmoryTest::Give(const PlayerPtr& player, const std::string& weaponKey) {
  auto weapon = Get<IWeaponFactory>()->CreateWeapon(weaponKey, player);
  player->Inventory()->Weapons()->Push(weapon);
  return weapon;
}

std::shared_ptr<IAmmo> ArmoryTest::GiveAmmo(const PlayerPtr& player, const std::string& calibre,
                                            int rounds) {
  auto ammo = Get<IAmmoFactory>()->CreateAmmo(calibre);
  // The quantity is set before the push, so the inventory receives the ammunition with its rounds
  // already counted.
  ammo->Data()->SetQuantity(rounds);
  player->Inventory()->Ammos()->Push(ammo);
  return ammo;
}

std::shared_ptr<IWeapon> ArmoryTest::Arm(const PlayerPtr& player, const std::string& weaponKey,
                                         int rounds) {
  auto weapon = Give(player, weaponKey);
  // The calibre comes from the weapon's own data, so it fits whatever key was given. The rounds
  // are in the inventory before the weapon becomes the current one.
  GiveAmmo(player, weapon->WeaponData()->BulletName, rounds);
  player->WeaponsContainer()->SetCurrentWeapon(weapon);
  // Called by hand for this one weapon, as the idle camera does no such work.
  WeaponThirdPersonCameraUpdateStates(Vec2(0.5f)).UpdateWeaponsStates({weapon});
  // Steps frames until the weapon may fire and takes none if it already can. A timeout is recorded
  // as a failure but does not stop the test, and the weapon is returned all the same.
  EXPECT_TRUE(StepUntil([&] { return weapon->GetShootAvailable(); }));
  return weapon;
}

void ArmoryTest::AddWall(const Vec3& center, const Vec3& size) {
  // The collider takes the size first and the centre second, the reverse of this function's
  // parameters. Both are Vec3, so a swap would compile.
  SceneObject::Create("Wall").Add<BoxCollider>(size, center);
}

int ArmoryTest::InUse(std::string_view pool) {
  // The pools belong to a singleton and not to the container. The count covers what is taken out
  // at this moment, so it falls again when objects are returned.
  return core::PoolsManager::Instance().Item(pool)->spawnedCount();
}

}  // namespace ringfall::game
