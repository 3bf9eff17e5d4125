/*
 * Builds the network services, some of them hosted by a persistent scene object, and binds them
 * under their interfaces. Bind has to run first: Inject copies the bindings into a scene's
 * container, and Dispose resolves them from the container that Bind filled. Matchmaking is built
 * last, since it is handed the creator and the joiner made before it.
 */
#include "services/network/relay_bootstrapper.h"

#include "kestrel/scene/scene_object.h"
#include "services/network/connection/connector.h"
#include "services/network/connection/disconnect_observer.h"
#include "services/network/connection/network_time_provider.h"
#include "services/network/connection/ping_provider.h"
#include "services/network/events/event_system.h"
#include "services/network/objects/object_creator.h"
#include "services/network/objects/object_event_provider.h"
#include "services/network/properties/network_properties.h"
#include "services/network/relay_service.h"
#include "services/network/rooms/matchmaking.h"
#include "services/network/rooms/room_data_provider.h"
#include "services/network/rooms/rooms_provider.h"

namespace ringfall::services {
namespace {

using RelayRoomCreatorWrapper = RelayRoomCreator<EGameMode>;
using RelayRoomJoinerWrapper = RelayRoomJoiner<EGameMode>;
using RelayMathmakingWrapper = RelayMatchmaking<EGameMode>;
using RelayRoomDataProviderWrapper = RelayRoomDataProvider<EGameMode>;

// At once rather than on first use: the services hear the client in the order of their creation.
template <class Interface, class Class, class... Args>
std::shared_ptr<Class> BindNew(Container& container, Args&... args) {
  auto service = std::make_shared<Class>(args...);
  container.BindInstance<Interface>(service);
  return service;
}

// The fold disposes from left to right, in the order the interfaces are listed at the call.
template <class... Interfaces>
void DisposeAll(Container& container) {
  (container.Resolve<Interfaces>()->Dispose(), ...);
}

}  // namespace

void RelayBootstrapper::Bind() {
  SceneObject& object = SceneObject::Create("_Relay");
  // The connector, the disconnect observer and the ping provider are given this object's
  // RelayService below, so it has to outlast scene changes.
  object.MakePersistent();
  auto& host = object.Add<RelayService>();

  Container& container = *_container;
  BindNew<INetworkTimeProvider, RelayTimeProvider>(container);
  BindNew<INetworkConnector, RelayConnector>(container, host);
  BindNew<INetworkDiconnectObserver, RelayDiconnectObserver>(container, host);
  // The creator subscribes to the client in its constructor, so making it before the joiner puts
  // its joined-room handler ahead of any the joiner adds.
  const auto creator = BindNew<INetworkRoomCreator<EGameMode>, RelayRoomCreatorWrapper>(container);
  BindNew<INetworkRoomsProvider, RelayRoomsProvider>(container);
  const auto joiner = BindNew<INetworkRoomJoiner<EGameMode>, RelayRoomJoinerWrapper>(container);
  BindNew<INetworkObjectEventProvider, RelayObjectEventProvider>(container);
  BindNew<INetworkPingProvider<CloudRegionCode>, RelayPingProvider>(container, host);
  BindNew<INetworkEventSystem, RelayEventSystem>(container);
  BindNew<INetworkProperties, RelayRoomProperties>(container);
  BindNew<INetworkObjectCreator, RelayObjectCreator>(container);
  BindNew<INetworkRoomDataProvider<EGameMode>, RelayRoomDataProviderWrapper>(container);

  const auto matchmaking =
      BindNew<INetworkMatchmaking<EGameMode>, RelayMathmakingWrapper>(container);
  // JoinOrCreateRoom throws until both are set, so this is done before a scene can get hold of the
  // service.
  matchmaking->SetNetworkRoomCreator(creator);
  matchmaking->SetNetworkRoomJoiner(joiner);
}

// The list is written out by hand: a service added to Bind reaches no scene until it is added here
// too.
void RelayBootstrapper::Inject(Container& sceneContainer) const {
  sceneContainer
      .CopyFrom<INetworkConnector, INetworkDiconnectObserver, INetworkRoomCreator<EGameMode>,
                INetworkRoomsProvider, INetworkRoomJoiner<EGameMode>, INetworkObjectEventProvider,
                INetworkPingProvider<CloudRegionCode>, INetworkProperties, INetworkEventSystem,
                INetworkObjectCreator, INetworkRoomDataProvider<EGameMode>, INetworkTimeProvider,
                INetworkMatchmaking<EGameMode>>(*_container);
}

// Only the services named here are disposed, and they stay bound afterwards, so Inject can go on
// handing them out.
void RelayBootstrapper::Dispose() {
  DisposeAll<INetworkDiconnectObserver, INetworkRoomCreator<EGameMode>,
             INetworkRoomJoiner<EGameMode>, INetworkObjectEventProvider,
             INetworkPingProvider<CloudRegionCode>, INetworkProperties, INetworkEventSystem,
             INetworkTimeProvider>(*_container);
}

}  // namespace ringfall::services
