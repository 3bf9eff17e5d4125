/*
 * Declares the two ways of building a player around a scene object that already exists. The hub's
 * builder and the match's one share a base that offers three steps: create the player with its
 * avatar, arm it, and start its updates. The creating step comes first, because the other two work
 * on the player it returns. The match's builder adds a network container builder and handlers for
 * network objects that appear and vanish. Callers work through the interface and need not know
 * which of the two they hold.
 */
#pragma once

#include <memory>
#include <string>

#include "kestrel/support/container.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::core {
class IKestrelEventMediator;
class SharedData;
}  // namespace ringfall::core

namespace ringfall::services {
class INetworkObjectEventProvider;
}

namespace ringfall::game {

// Names are enough for these types, since the header only holds them in shared pointers or passes
// them by reference. A source file that calls their members has to include the full headers.
class IAvatarsContainerBuilder;
class ICharactersStorage;
class IPlayer;
class IPlayerFactory;
class IPlayerNetworkContainerBuilder;
class IWeaponFactory;
class IWeaponsContainerBuilder;

// Turns a player's scene object into a whole player in the scene's storage, ready to be spawned.
class IPlayerBuilder {
 public:
  virtual ~IPlayerBuilder() = default;

  // Call it once the local player is built, so that this one is the first character.
  virtual void Initialize() = 0;
  // The scene object comes in by reference, so it must have been made beforehand, for instance by
  // a player views factory.
  virtual std::shared_ptr<IPlayer> BuildLocalPlayer(const std::string& nickname,
                                                    SceneObject& playerView) = 0;
  // Null in the hub.
  virtual std::shared_ptr<IPlayer> BuildRemotePlayer(const std::string& nickname,
                                                     SceneObject& playerView) = 0;
};

// The steps that the hub and a match have in common.
class AbstractPlayerBuilder : public IPlayerBuilder, public Listener {
 public:
  // Public and constexpr, so other code can name this weapon without having a builder. It is plain
  // text, so the compiler can't catch a spelling that differs elsewhere.
  static constexpr const char* DefaultWeaponName = "Fistattack";

 protected:
  // Protected, as only the derived builders construct this part. The match's builder receives the
  // weapon factory in a different position from the one here, so its arguments have to be
  // reordered on the way. Each parameter has its own type, which makes the compiler reject a
  // mix-up.
  AbstractPlayerBuilder(std::shared_ptr<IPlayerFactory> playerFactory,
                        std::shared_ptr<IAvatarsContainerBuilder> avatarsBuilder,
                        std::shared_ptr<IWeaponFactory> weaponFactory,
                        std::shared_ptr<IWeaponsContainerBuilder> weaponsBuilder,
                        std::shared_ptr<ICharactersStorage> charactersStorage,
                        std::shared_ptr<core::IKestrelEventMediator> eventMediator);

  // The caller shares ownership of the result and passes it by reference to the next two steps.
  std::shared_ptr<IPlayer> CreateWithAvatar(const std::string& nickname, SceneObject& playerView,
                                            bool isLocal);
  // The player needs its final id by now.
  void Arm(IPlayer& player);
  // Has the player's controllers updated every frame until it is disposed.
  void StartUpdates(IPlayer& player);

  // The one service that derived builders can reach directly, beside the shared steps.
  std::shared_ptr<ICharactersStorage> _charactersStorage;

 private:
  // Private, so the derived builders use these services only by way of the protected steps.
  std::shared_ptr<IPlayerFactory> _playerFactory;
  std::shared_ptr<IAvatarsContainerBuilder> _avatarsBuilder;
  std::shared_ptr<IWeaponFactory> _weaponFactory;
  std::shared_ptr<IWeaponsContainerBuilder> _weaponsBuilder;
  std::shared_ptr<core::IKestrelEventMediator> _eventMediator;
};

// The hub's: one local player and no network.
class PlayerBuilderBase final : public AbstractPlayerBuilder {
 public:
  using Inject = Needs<IPlayerFactory, IAvatarsContainerBuilder, IWeaponFactory,
                       IWeaponsContainerBuilder, ICharactersStorage, core::IKestrelEventMediator>;
  // The parameters follow the types in `Inject` one for one. A new dependency has to be added to
  // both, at the same place.
  PlayerBuilderBase(std::shared_ptr<IPlayerFactory> playerFactory,
                    std::shared_ptr<IAvatarsContainerBuilder> avatarsBuilder,
                    std::shared_ptr<IWeaponFactory> weaponFactory,
                    std::shared_ptr<IWeaponsContainerBuilder> weaponsBuilder,
                    std::shared_ptr<ICharactersStorage> charactersStorage,
                    std::shared_ptr<core::IKestrelEventMediator> eventMediator);

  // Nothing to prepare here, but it lets a caller run the same sequence in the hub and in a match.
  void Initialize() override {}
  std::shared_ptr<IPlayer> BuildLocalPlayer(const std::string& nickname,
                                            SceneObject& playerView) override;
  // Ignores its arguments, so code that works through the interface must check the result before
  // using it.
  std::shared_ptr<IPlayer> BuildRemotePlayer(const std::string&, SceneObject&) override {
    return nullptr;
  }
};

// A match's: once initialised, it keeps a player for the network object of every other client.
class PlayerBuilderGame final : public AbstractPlayerBuilder {
 public:
  using Inject =
      Needs<IPlayerFactory, IAvatarsContainerBuilder, IWeaponsContainerBuilder,
            IPlayerNetworkContainerBuilder, ICharactersStorage, core::IKestrelEventMediator,
            IWeaponFactory, services::INetworkObjectEventProvider, core::SharedData>;
  // This order again mirrors `Inject`, and it is not the order of the base's constructor.
  PlayerBuilderGame(std::shared_ptr<IPlayerFactory> playerFactory,
                    std::shared_ptr<IAvatarsContainerBuilder> avatarsBuilder,
                    std::shared_ptr<IWeaponsContainerBuilder> weaponsBuilder,
                    std::shared_ptr<IPlayerNetworkContainerBuilder> networkBuilder,
                    std::shared_ptr<ICharactersStorage> charactersStorage,
                    std::shared_ptr<core::IKestrelEventMediator> eventMediator,
                    std::shared_ptr<IWeaponFactory> weaponFactory,
                    std::shared_ptr<services::INetworkObjectEventProvider> objectEvents,
                    std::shared_ptr<core::SharedData> sharedData);

  void Initialize() override;
  std::shared_ptr<IPlayer> BuildLocalPlayer(const std::string& nickname,
                                            SceneObject& playerView) override;
  std::shared_ptr<IPlayer> BuildRemotePlayer(const std::string& nickname,
                                             SceneObject& playerView) override;

 private:
  // Takes what the two public build methods take, plus the flag that tells their cases apart.
  std::shared_ptr<IPlayer> BuildNetworked(const std::string& nickname, SceneObject& playerView,
                                          bool isLocal);
  void OnObjectCreated(const std::string& nickname, SceneObject& playerView);
  // The event carries an owner's id but no nickname, so a player is to be identified here by
  // number, the kind of key that `FindPlayer` takes.
  void OnObjectDestroyed(SceneObject& playerView, int ownerId, bool isLocal);
  std::shared_ptr<IPlayer> FindPlayer(int id) const;

  std::shared_ptr<IPlayerNetworkContainerBuilder> _networkBuilder;
  // Shared ownership keeps the event source alive for at least as long as this builder.
  std::shared_ptr<services::INetworkObjectEventProvider> _objectEvents;
  std::shared_ptr<core::SharedData> _sharedData;
};

}  // namespace ringfall::game
