/*
 * Assembles players out of a scene object and the parts that factories and builders supply. Each
 * build runs through the same steps: create the player with its avatar, arm it, hook its
 * controllers to the updates, and register it in the storage last. The networked builder puts the
 * network step between avatar and weapons, and also listens for network objects: one that appears
 * becomes a copy, and one that goes disposes of its player. The storage is the shared state that
 * links the two events, as players are looked up there by owner number.
 */
#include "game/characters/player/player_builder.h"

#include "core/lifecycle/event_mediator.h"
#include "core/profile/shared_data.h"
#include "game/characters/animation/avatar_animation.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/avatar/avatars_container_builder.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/character_model.h"
#include "game/characters/movement/avatar_controller.h"
#include "game/characters/network/network_container_builder.h"
#include "game/characters/player/player.h"
#include "game/characters/player/player_factory.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/characters/weapons/weapons_container_builder.h"
#include "game/inventory/weapons/weapon.h"
#include "kestrel/scene/scene_object.h"
#include "services/network/objects/network_view.h"
#include "services/network/objects/object_event_provider.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::game {

AbstractPlayerBuilder::AbstractPlayerBuilder(
    std::shared_ptr<IPlayerFactory> playerFactory,
    std::shared_ptr<IAvatarsContainerBuilder> avatarsBuilder,
    std::shared_ptr<IWeaponFactory> weaponFactory,
    std::shared_ptr<IWeaponsContainerBuilder> weaponsBuilder,
    std::shared_ptr<ICharactersStorage> charactersStorage,
    std::shared_ptr<core::IKestrelEventMediator> eventMediator)
    : _charactersStorage(std::move(charactersStorage)),
      _playerFactory(std::move(playerFactory)),
      _avatarsBuilder(std::move(avatarsBuilder)),
      _weaponFactory(std::move(weaponFactory)),
      _weaponsBuilder(std::move(weaponsBuilder)),
      _eventMediator(std::move(eventMediator)) {}

// The first step of each build. The player comes back unarmed and unregistered, so the callers
// must go on with Arm, StartUpdates and Build.
std::shared_ptr<IPlayer> AbstractPlayerBuilder::CreateWithAvatar(const std::string& nickname,
                                                                 SceneObject& playerView,
                                                                 bool isLocal) {
  auto player = _playerFactory->CreatePlayer(nickname, isLocal);
  player->SetAvatarTransformPoints(playerView.Require<AvatarTransformPoints>());
  // The model takes over the place where the scene object already stands, before the avatar is
  // built on it.
  player->Model()->SetPosition(playerView.Position(), false);
  // A local player called Ann gives "Player_Ann_LOCAL", and a copy of her "Player_Ann".
  playerView.SetName(fmt::format("Player_{}{}", nickname, isLocal ? "_LOCAL" : ""));
  playerView.SetSiblingIndex(0);
  if (isLocal) {
    _avatarsBuilder->BuildLocalAvatarsContainer(*player, playerView);
  } else {
    _avatarsBuilder->BuildRemoteAvatarsContainer(*player, playerView);
  }
  return player;
}

// Needs the avatar in place, because the hitting controller is fetched through the avatars
// container.
void AbstractPlayerBuilder::Arm(IPlayer& player) {
  player.AvatarHittingController()->Initialize();
  // The default weapon is set before the weapons builder runs, for local players and copies alike.
  player.WeaponsContainer()->SetDefaultWeapon(
      _weaponFactory->CreateWeapon(DefaultWeaponName, player));
  if (player.IsLocal()) {
    _weaponsBuilder->BuildLocalPlayerWeapons(player);
  } else {
    _weaponsBuilder->BuildRemotePlayerWeapons(player);
  }
}

// A copy's protection after a spawn wears off as its owner's does; only the local player suffers
// the zone.
void AbstractPlayerBuilder::StartUpdates(IPlayer& player) {
  const std::vector<Handle<core::IUpdatable>> controllers{player.AvatarAnimationController(),
                                                          player.AvatarHittingController()};
  for (const auto& controller : controllers) {
    _eventMediator->Register(controller);
    // The handle is captured by value, since the loop's variable is gone when the event fires.
    // Player::Dispose raises OnDispose before it disposes the controllers, so they are off the
    // updates by then.
    player.OnDispose.Add(this, [this, controller] { _eventMediator->UnRegister(controller); });
  }
}

PlayerBuilderBase::PlayerBuilderBase(std::shared_ptr<IPlayerFactory> playerFactory,
                                     std::shared_ptr<IAvatarsContainerBuilder> avatarsBuilder,
                                     std::shared_ptr<IWeaponFactory> weaponFactory,
                                     std::shared_ptr<IWeaponsContainerBuilder> weaponsBuilder,
                                     std::shared_ptr<ICharactersStorage> charactersStorage,
                                     std::shared_ptr<core::IKestrelEventMediator> eventMediator)
    : AbstractPlayerBuilder(playerFactory, avatarsBuilder, weaponFactory, weaponsBuilder,
                            charactersStorage, eventMediator) {}

// Builds without a network step: the statistics get no network properties, and no copies are made.
std::shared_ptr<IPlayer> PlayerBuilderBase::BuildLocalPlayer(const std::string& nickname,
                                                             SceneObject& playerView) {
  const auto player = CreateWithAvatar(nickname, playerView, true);
  Arm(*player);
  StartUpdates(*player);
  // Registration comes last, so whoever looks into the storage finds a player with its avatar and
  // weapons.
  return player->Build(_charactersStorage);
}

PlayerBuilderGame::PlayerBuilderGame(
    std::shared_ptr<IPlayerFactory> playerFactory,
    std::shared_ptr<IAvatarsContainerBuilder> avatarsBuilder,
    std::shared_ptr<IWeaponsContainerBuilder> weaponsBuilder,
    std::shared_ptr<IPlayerNetworkContainerBuilder> networkBuilder,
    std::shared_ptr<ICharactersStorage> charactersStorage,
    std::shared_ptr<core::IKestrelEventMediator> eventMediator,
    std::shared_ptr<IWeaponFactory> weaponFactory,
    std::shared_ptr<services::INetworkObjectEventProvider> objectEvents,
    std::shared_ptr<core::SharedData> sharedData)
    : AbstractPlayerBuilder(playerFactory, avatarsBuilder, weaponFactory, weaponsBuilder,
                            charactersStorage, eventMediator),
      _networkBuilder(std::move(networkBuilder)),
      _objectEvents(std::move(objectEvents)),
      _sharedData(std::move(sharedData)) {}

// Must run before other clients' objects appear, as copies are built only from these events.
void PlayerBuilderGame::Initialize() {
  _objectEvents->OnNetworkObjectCreated.Add(this, &PlayerBuilderGame::OnObjectCreated);
  _objectEvents->OnNetworkOjectDestroyed.Add(this, &PlayerBuilderGame::OnObjectDestroyed);
}

std::shared_ptr<IPlayer> PlayerBuilderGame::BuildLocalPlayer(const std::string& nickname,
                                                             SceneObject& playerView) {
  const auto player = BuildNetworked(nickname, playerView, true);
  // The danger values follow BuildNetworked, which has given the statistics their network
  // properties by then.
  player->StatisticContainer()->SetInternalDanger(_sharedData->PlayerDangerInternal);
  player->StatisticContainer()->SetPublicDanger(_sharedData->PlayerDangerPublic);
  // Only the local player clears its properties as it is disposed. A copy's end leaves them alone,
  // since they belong to its owner.
  player->OnDispose.Add(player->NetworkContainer()->NetworkPlayerProperties(),
                        &services::INetworkProperties::ClearProperties);
  return player->Build(_charactersStorage);
}

std::shared_ptr<IPlayer> PlayerBuilderGame::BuildRemotePlayer(const std::string& nickname,
                                                              SceneObject& playerView) {
  const auto player = BuildNetworked(nickname, playerView, false);
  // Until either it or the local player spawns.
  player->WeaponsContainer()->SetWeaponsVisibleState(false);
  player->AvatarsContainer()->AvatarController()->SetVisible(false);
  player->AvatarsContainer()->AvatarController()->SetCollisionState(false);
  player->SetCameraControllerType(ECameraControllerType::ThirdPerson);
  return player->Build(_charactersStorage);
}

std::shared_ptr<IPlayer> PlayerBuilderGame::BuildNetworked(const std::string& nickname,
                                                           SceneObject& playerView, bool isLocal) {
  // The order matters: the network container is built on the avatar's player, and the statistics
  // take their properties from that container, so the network step has to precede them.
  auto player = CreateWithAvatar(nickname, playerView, isLocal);
  _networkBuilder->BuildNetworkWithPlayer(*player, playerView);
  Arm(*player);
  player->StatisticContainer()->SetNetworkPlayerProperties(
      player->NetworkContainer()->NetworkPlayerProperties());
  // Comes after Arm has initialized the hitting controller, so that its first update does not run
  // ahead of that.
  StartUpdates(*player);
  return player;
}

// A client gets one player, however many objects it creates.
void PlayerBuilderGame::OnObjectCreated(const std::string& nickname, SceneObject& playerView) {
  // The storage answers by owner, so a second object of the same client finds the first one's
  // player. It is switched off instead of becoming another copy.
  if (FindPlayer(services::NetworkView::Of(playerView).OwnerNumber())) {
    playerView.SetActive(false);
  } else {
    BuildRemotePlayer(nickname, playerView);
  }
}

void PlayerBuilderGame::OnObjectDestroyed(SceneObject& playerView, int ownerId, bool) {
  // This shared pointer keeps the player alive through Dispose, which takes it out of the storage.
  const auto player = FindPlayer(ownerId);
  // The owner number alone is not enough, as a client may have had a surplus object that was
  // switched off. If client 7 has two and the surplus one goes, its transform points are not those
  // of the player, who stays; only the object the player was built on ends it.
  if (player && player->AvatarTransformPoints().Get() == playerView.Get<AvatarTransformPoints>()) {
    player->Dispose();
  }
}

std::shared_ptr<IPlayer> PlayerBuilderGame::FindPlayer(int id) const {
  const auto players = _charactersStorage->GetPlayers();
  // Compares the number with each player's Id, which for a Player is its network id.
  const auto found = std::ranges::find(players, id, &IPlayer::Id);
  // Null when no registered player has that number, which both event handlers count on.
  return found == players.end() ? nullptr : *found;
}

}  // namespace ringfall::game
