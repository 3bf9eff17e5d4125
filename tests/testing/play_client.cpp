/*
 * Builds a client by hand, with an engine, a container and a player of its own, and joins it to a
 * test's server, so that several can play in one process. The constructor's order matters: the
 * server takes on the engine, the scene and services are built, the room is entered, and then the
 * player is built and the message queue set running. From there a test moves time on with
 * StepFrame or StepSeconds. As clients take turns, Get, Me and StepFrame first make their own
 * engine current.
 */
#include "testing/play_client.h"

#include "app/private_server.h"
#include "content/catalogue.h"
#include "content/templates/weapon_templates.h"
#include "core/lbv/view.h"
#include "core/lifecycle/event_mediator.h"
#include "core/lifecycle/kestrel_api.h"
#include "core/providers/json_table.h"
#include "core/screen_fade/screen_fade.h"
#include "core/spawning/spawn_point_info.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/avatar/avatars_container_builder.h"
#include "game/characters/network/network_container_builder.h"
#include "game/characters/player/player_builder.h"
#include "game/characters/player/player_factory.h"
#include "game/characters/player/player_spawner.h"
#include "game/characters/player/player_views_factory.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/bullets/bullet_factory.h"
#include "game/inventory/inventory.h"
#include "game/inventory/weapons/weapon.h"
#include "game/modes/audio/audio_controller_builder.h"
#include "game/modes/parents/vessel_parent_storage.h"
#include "game/modes/round/game_round_controller.h"
#include "game/modes/round/landing_area_round.h"
#include "infrastructures/play_bindings.h"
#include "infrastructures/shared_container.h"
#include "infrastructures/weapon_bindings.h"
#include "kestrel/render/camera.h"
#include "services/network/connection/connector.h"
#include "services/network/rooms/matchmaking.h"
#include "testing/test_terrain.h"

namespace ringfall {
namespace {

using namespace core;
using namespace game;
using namespace services;

// Takes its binder and ignores it, so that logic which expects a view can be bound without a user
// interface.
template <class Unit>
struct DeafView final : View<Unit> {
  void BinderInitialize(BinderRef<Unit>) override {}
};

// Resolves each logic in turn and binds it to a view for its own LogicUnit, all on one scene
// object. Each type given here must therefore name a LogicUnit.
template <class... Logics>
void BindToDeafViews(Container& container) {
  SceneObject& views = SceneObject::Create("Views");
  (BinderExtension::Bind(container.Resolve<Logics>(),
                         views.Add<DeafView<typename Logics::LogicUnit>>()),
   ...);
}

// Stands in for a scene's root.
struct Ticker final : Component {
  // Passes each engine frame on to the mediator, and so to the services registered with it.
  void Update(float deltaTime) override { Mediator->CustomUpdate(deltaTime); }

  std::shared_ptr<KestrelEventMediator> Mediator = std::make_shared<KestrelEventMediator>();
};

// Overrides whatever console level the caller chose; the other options stay as they are.
EngineOptions Quiet(EngineOptions options) {
  options.ConsoleLevel = ELogLevel::Error;
  return options;
}

}  // namespace

PlayClient::PlayClient(app::PrivateServer& server, const std::string& nickname,
                       EngineOptions options)
    : _engine(Quiet(std::move(options))) {
  // Added before the rest of the set-up, so that an error while building the scene, binding
  // services or joining the room fails the test too.
  Log::Current().OnMessage.Add(this, [](ELogLevel level, std::string_view message) {
    EXPECT_NE(level, ELogLevel::Error) << message;
  });
  server.ServeCurrentEngine();
  BuildScene();
  BindServices();
  EnterRoom(nickname);
  _player = Get<IPlayerBuilder>()->BuildLocalPlayer(
      nickname, Get<IPlayerViewsFactory>()->CreateLocalViewNetwork("Pilot"));
  Get<IPlayerBuilder>()->Initialize();
  // Comes last, when the local player is there for messages that concern it.
  Get<INetworkConnector>()->SetMessageQueueRunningState(true);
}

PlayClient::~PlayClient() {
  // The members are destroyed after this body, the player and the container before the engine.
  // Another client may have been stepped last, and what they release can belong to this engine's
  // scene.
  _engine.MakeCurrent();
}

IPlayer& PlayClient::Me() {
  _engine.MakeCurrent();
  return *_player;
}

std::shared_ptr<IPlayer> PlayClient::CopyOf(const PlayClient& other) {
  // The two clients hold separate objects for one player, and the id is what they share. It is
  // read from the field, not through Me, so the other client's engine does not become current.
  return std::dynamic_pointer_cast<IPlayer>(
      Get<ICharactersStorage>()->GetCharacterById(other._player->Id()));
}

void PlayClient::Spawn(const Vec3& position, float yaw, bool invulnerability) {
  Get<IPlayerSpawnerBehavior>()->SpawnPlayer(_player, {position, Euler(0, yaw, 0), ""},
                                             invulnerability);
}

void PlayClient::TakeUp(const std::string& weaponKey) {
  const auto weapon = Get<IWeaponFactory>()->CreateWeapon(weaponKey, _player);
  // Goes into the inventory first, so that the weapon in hand is one the player owns.
  _player->Inventory()->Weapons()->Push(weapon);
  _player->WeaponsContainer()->SetCurrentWeapon(weapon);
}

void PlayClient::StepFrame() {
  _engine.MakeCurrent();
  _engine.Step(kFrame);
}

void PlayClient::StepSeconds(float seconds) {
  // Rounds to whole frames: 0.2 seconds are 6 frames, and 0.01 seconds are none.
  for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) {
    StepFrame();
  }
}

void PlayClient::BuildScene() {
  ConfigureJsonMapper();
  content::RegisterContent();
  content::AddWeaponPools();
  SceneObject::Create("MainCamera").Add<Camera>();
  TestTerrain().Floor(200).AddAsBoxes();
}

void PlayClient::BindServices() {
  auto& ticker = SceneObject::Create("Root").Add<Ticker>();
  _shared = std::make_unique<SharedContainer>(std::make_shared<KestrelAPI>(ticker));
  _shared->Inject(_container);
  // The very mediator that the Ticker updates, so that services which register with it are called
  // in each frame.
  _container.BindInstance<IKestrelEventMediator>(ticker.Mediator);
  BindPlayServices(_container);
  BindWeapons(_container);
  _container.Bind<IPlayerFactory, PlayerFactory>();
  _container.Bind<IPlayerViewsFactory, PlayerViewsFactory>();
  _container.Bind<IAvatarsContainerBuilder, AvatarsContainerBuilder>();
  _container.Bind<IPlayerNetworkContainerBuilder, PlayerNetworkContainerBuilder>();
  _container.Bind<IPlayerBuilder, PlayerBuilderGame>();
  _container.Bind<IPlayerSpawnerBehavior, PlayerSpawnerBehaviorGame>();
  _container.Bind<IGameRoundController, GameRoundController>();
  _container.Bind<IGameRoundLandingAreaController, GameRoundLandingAreaController>();
  // Resolves these controllers at once, so it has to follow the bindings above.
  BindToDeafViews<IHudController, IInputController, IScreenFadeController, IGameRoundController>(
      _container);
  Get<IAudioControllerBuilder>()->Build();
  // Named by the bullet factory's own constant, so both sides agree on the parent.
  Get<IVesselParentStorage>()->CreateVessel(BulletFactory::kParentName);
  ticker.Mediator->Register(Get<IScreenFadeController>());
}

void PlayClient::EnterRoom(const std::string& nickname) {
  const auto connector = Get<INetworkConnector>();
  connector->Configure(kRelayConfigPath);
  connector->SetNickname(nickname);
  // The steps run as a chain of callbacks: name server, game server, lobby, room. They are written
  // from the last to the first, because each is handed the next one as its continuation.
  const Delegate<> toRoom(this, [this] {
    Get<INetworkMatchmaking<EGameMode>>()->JoinOrCreateRoom("Game", 8, EGameMode::Deathmatch,
                                                            "C7 = 0", 1000, 0, {});
  });
  // Captures by copy, so a callback that runs after this function has returned still holds the
  // connector and the next step.
  const Delegate<> toLobby(this, [=] { connector->ConnectAndJoinLobby(kLobbyName, toRoom, {}); });
  connector->ConnectToNameServer(
      {this, [=] { connector->ConnectToGameServer(CloudRegionCode::eu, toLobby, {}); }}, {});
  // The chain advances while frames are stepped, for at most 300 of them, which is 10 seconds of
  // game time.
  for (int frames = 300; frames > 0 && !connector->JoinedInRoom(); --frames) {
    StepFrame();
  }
}

SceneObject& ObjectOf(const ICharacter& character) {
  // Uses nothing but ICharacter, so it works for a player and a bot alike.
  return character.AvatarTransformPoints()->Object();
}

}  // namespace ringfall
