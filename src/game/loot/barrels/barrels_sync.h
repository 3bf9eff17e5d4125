#pragma once

#include <array>

#include "game/loot/barrels/barrel.h"
#include "game/loot/room_list/room_list.h"
#include "services/network/network_value.h"

namespace ringfall::services {
class INetworkProperties;
}

namespace ringfall::game {

class IBarrelsFactory;

// The keys in the content of the explosion event.
struct EBarrelsSyncKeys {
  static constexpr uint8_t Position = 0;
  static constexpr uint8_t BulletOwnerId = 1;
};

struct BarrelSyncData {
  Vec3 Position;
  int Hp = 0;
};

// Keeps the barrels alike on all clients. The master lists them in room properties, at the start
// and anew for each player who comes, and announces every explosion by an event.
class IBarrelsSyncManager : public virtual IDisposable {
 public:
  // Builds the barrels that are listed already.
  virtual void Initialize() = 0;
  virtual void SendEventExplosion(const IBarrel& barrel, int bulletOwnerId) = 0;
};

class BarrelsSyncManager final : public IBarrelsSyncManager, public Listener {
 public:
  static constexpr char BarrelsPropertyName[] = "barrels";

  using Inject = Needs<IBarrelsFactory, IBarrelsStorage, services::INetworkProperties,
                       ICharactersStorage, services::INetworkEventSystem>;
  BarrelsSyncManager(std::shared_ptr<IBarrelsFactory> factory,
                     std::shared_ptr<IBarrelsStorage> barrels,
                     std::shared_ptr<services::INetworkProperties> room,
                     std::shared_ptr<ICharactersStorage> characters,
                     std::shared_ptr<services::INetworkEventSystem> events);

  void Initialize() override;
  void SendEventExplosion(const IBarrel& barrel, int bulletOwnerId) override;
  void Dispose() override;

 private:
  void OnAddBarrel(IBarrel& barrel);
  void OnRemoveBarrel(IBarrel& barrel);
  void OnAddCharacter(const std::shared_ptr<ICharacter>& character);
  void OnReceiveNetworkEvent(uint8_t eventId, const services::NetworkTable& content, int senderId);
  void SendBarrelsToRoomProperties();
  void ReceiveBarrelsFromRoomProperties(int index);
  void SyncBarrels();

  std::shared_ptr<IBarrelsFactory> _barrelsFactory;
  std::shared_ptr<IBarrelsStorage> _barrelsStorage;
  std::shared_ptr<services::INetworkProperties> _networkProperties;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<services::INetworkEventSystem> _networkEventSystem;
  // What each property listed when it was last read.
  std::array<std::vector<BarrelSyncData>, kRoomListParts> _propertyParts;
};

}  // namespace ringfall::game
