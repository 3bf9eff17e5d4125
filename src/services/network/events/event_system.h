#pragma once

#include <cstdint>

#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"
#include "services/network/network_value.h"

namespace ringfall::services {

// The codes of the game's room events.
struct ENetworkEvents {
  static constexpr uint8_t BotList = 100;
  static constexpr uint8_t AddBot = 101;
  static constexpr uint8_t RemoveBot = 102;
  static constexpr uint8_t RemoveAllBots = 103;
  static constexpr uint8_t BotSpawn = 104;
  static constexpr uint8_t BotDie = 105;
  static constexpr uint8_t BotStatistic = 106;
  static constexpr uint8_t BotsData = 109;
  static constexpr uint8_t BotChangeMoveAiState = 111;
  static constexpr uint8_t BotChangeAimAiState = 113;
  static constexpr uint8_t BotAirdrop = 114;
  static constexpr uint8_t BotChangeWeapon = 115;
  static constexpr uint8_t BotChangeShotAvailable = 116;
  static constexpr uint8_t TakeDropItem = 150;
  static constexpr uint8_t CreateDropItem = 151;
  static constexpr uint8_t AddInnerItem = 152;
  static constexpr uint8_t RemoveInnerItem = 153;
  static constexpr uint8_t BarrelExplosion = 160;
};

// `All` includes the sender, whose copy comes back through the server.
enum class ETargetGroup { All, Others };

// Both take the event's code, its content and the sender's player number.
using NetworkDictionaryEventDelegate = Delegate<uint8_t, const NetworkTable&, int>;
using NetworkEventDelegate = Delegate<uint8_t, const NetworkValue&, int>;

// Happenings of a match that are not kept, for those who are in the room: reliable and in order,
// but for those streamed.
class INetworkEventSystem : public virtual IDisposable {
 public:
  virtual bool LocalPlayerIsMaster() const = 0;
  // The master's player number as of the message being handled; 0 outside a room.
  virtual int MasterId() const = 0;

  // Outside a room these do nothing.
  virtual void RaiseEvent(uint8_t eventId, NetworkValue content, ETargetGroup targetGroup) = 0;
  // Sends only while this client is the master.
  virtual void MasterRaiseEvent(uint8_t eventId, NetworkValue content,
                                ETargetGroup targetGroup) = 0;
  // The same, to the others, unreliably: such an event may be lost, doubled or overtaken, by the
  // reliable ones too, and holds none of them up. For news that the next one replaces.
  virtual void MasterStreamEvent(uint8_t eventId, NetworkValue content) = 0;

  Event<int> OnPlayerConnected;
  // The leaver's network objects are gone by then, and the next master is in office.
  Event<int> OnPlayerDisconnected;
  // Each event reaches one of these two: the first when its content is a NetworkTable.
  Event<uint8_t, const NetworkTable&, int> OnReciveDictionaryEvent;
  Event<uint8_t, const NetworkValue&, int> OnReciveEvent;
  Event<int> OnChangeMaster;
};

class RelayEventSystem final : public INetworkEventSystem, public Listener {
 public:
  RelayEventSystem();

  bool LocalPlayerIsMaster() const override;
  int MasterId() const override;
  void RaiseEvent(uint8_t eventId, NetworkValue content, ETargetGroup targetGroup) override;
  void MasterRaiseEvent(uint8_t eventId, NetworkValue content, ETargetGroup targetGroup) override;
  void MasterStreamEvent(uint8_t eventId, NetworkValue content) override;
  void Dispose() override;
};

}  // namespace ringfall::services
