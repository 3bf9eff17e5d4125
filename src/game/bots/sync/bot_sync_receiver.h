#pragma once

#include <map>

#include "core/config/configs_provider.h"
#include "kestrel/support/container.h"
#include "services/network/events/event_system.h"
#include "services/network/game_mode.h"
#include "services/network/records/bot_records.h"
#include "services/network/rooms/room_data_provider.h"

namespace ringfall::game {

class IBot;
class IBotManager;
class ICharactersStorage;
class IInventoryItemFactory;
class IWeaponDataProvider;

// Makes this client's copies follow the master's bots. It ignores what anybody else sends, content
// of the wrong kind, and bots that it does not know. A copy of a running bot runs on between
// reports, so that it stands where a shot fired at it finds the bot on the master. Reports may be
// lost or overtaken, by the news of a death or a spawn too: a dead copy comes back only with the
// news of its spawn, and from there on follows no report from before it. It copies no more bots
// than the room has places.
class IBotSyncReceiver : public virtual IDisposable {
 public:
  virtual void BindReceiveEvents() = 0;
};

class BotSyncReceiver final : public IBotSyncReceiver, public Listener {
 public:
  // Metres. A copy glides to its place, or leaps there from this far: further than a runner's
  // change of course moves the place within the longest lead.
  static constexpr float kTeleportDistance = 10;

  using Rooms = services::INetworkRoomDataProvider<EGameMode>;
  using Inject = Needs<IBotManager, ICharactersStorage, services::INetworkEventSystem, Rooms,
                       IInventoryItemFactory, IWeaponDataProvider, core::IMainConfig>;
  BotSyncReceiver(std::shared_ptr<IBotManager> botManager,
                  std::shared_ptr<ICharactersStorage> charactersStorage,
                  std::shared_ptr<services::INetworkEventSystem> networkEventSystem,
                  std::shared_ptr<Rooms> networkRoomDataProvider,
                  std::shared_ptr<IInventoryItemFactory> inventoryItemFactory,
                  std::shared_ptr<IWeaponDataProvider> weaponDataProvider,
                  std::shared_ptr<core::IMainConfig> config);

  void BindReceiveEvents() override;
  void Dispose() override;

 private:
  using Content = const services::NetworkValue&;

  void OnReciveEvent(uint8_t eventId, Content content, int senderId);
  // Handles the code by applying its Record to the bot that this names.
  template <class Record, class Apply>
  void HandleRecord(uint8_t code, Apply apply);

  void BotListEvent(Content content);
  void AddBotEvent(Content content);
  void RemoveBotEvent(Content content);
  void BotsData(Content content);
  void BotSpawnEvent(IBot& bot, const services::RelaySpawnBotData& spawn);
  void BotChangeAiAimState(IBot& bot, const services::RelayAiAimBotData& aim);
  void BotChangeWeaponEvent(IBot& bot, const services::RelayWeaponBotData& weapon);

  // Null when the id is known or is no bot's, in a mode whose bots are not mirrored, and when the
  // copies fill the room's places.
  std::shared_ptr<IBot> CreateCopy(int id);
  bool HasPlaceForCopy(EGameMode mode);
  void CatchUp(IBot& bot, const services::RelayStartBotData& state);
  bool IsDeathmatch() const;
  void Follow(IBot& bot, const services::RelayUpdateBotData& update);
  // False for a report older than one already applied or than the bot's last spawn, which came
  // late.
  bool IsFresh(const services::RelayUpdateBotData& update);

  std::shared_ptr<IBotManager> _botManager;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<services::INetworkEventSystem> _networkEventSystem;
  std::shared_ptr<Rooms> _networkRoomDataProvider;
  std::shared_ptr<IInventoryItemFactory> _inventoryItemFactory;
  std::shared_ptr<IWeaponDataProvider> _weaponDataProvider;
  std::shared_ptr<core::IMainConfig> _config;
  std::map<uint8_t, Delegate<Content>> _eventHandlers;
  bool _isRefusalLogged = false;
  // The stamp of each bot's last report, or of its spawn if that came later.
  std::map<int, double> _stamps;
};

}  // namespace ringfall::game
