#pragma once

#include "game/loot/backpacks/drop_item.h"
#include "kestrel/support/container.h"
#include "services/network/network_value.h"

namespace ringfall::services {
class INetworkEventSystem;
class INetworkProperties;
}  // namespace ringfall::services

namespace ringfall::game {

class IDropItemFactory;
class LootTables;

// The keys in the content of the backpack events.
struct EDropItemSyncKeys {
  static constexpr uint8_t ItemType = 0;
  static constexpr uint8_t Position = 1;
  static constexpr uint8_t Value = 2;
  static constexpr uint8_t InventoryItemData = 3;
};

// Keeps the backpacks alike on all clients. The master publishes the start backpacks once, in room
// properties; every later change is an event from whoever made it.
class IDropItemSyncManager : public virtual IDisposable {
 public:
  // Builds the backpacks that are published already.
  virtual void Initialize() = 0;
  virtual void SendCreateItem(const IDropItem& dropItem) = 0;
  // Says that the backpack is gone.
  virtual void SendTakeItem(const IDropItem& dropItem) = 0;
};

class DropItemSyncManager final : public IDropItemSyncManager, public Listener {
 public:
  static constexpr char kPropertyName[] = "dropItems";

  using Inject = Needs<IDropItemFactory, IDropItemMediator, LootTables,
                       services::INetworkProperties, services::INetworkEventSystem>;
  DropItemSyncManager(std::shared_ptr<IDropItemFactory> factory,
                      std::shared_ptr<IDropItemMediator> mediator,
                      std::shared_ptr<LootTables> tables,
                      std::shared_ptr<services::INetworkProperties> room,
                      std::shared_ptr<services::INetworkEventSystem> events);

  void Initialize() override;
  void SendCreateItem(const IDropItem& dropItem) override;
  void SendTakeItem(const IDropItem& dropItem) override;
  void Dispose() override;

 private:
  using Content = services::NetworkTable;

  void SendAddInnerItem(const IDropItem& dropItem, const IInventoryItemData& itemData);
  void SendRemoveInnerItem(const IDropItem& dropItem, const IInventoryItemData& itemData);
  void Send(uint8_t eventId, Content content);

  void OnReciveNetworkEvent(uint8_t eventId, const Content& content, int senderId);
  // These four are false for content that makes no sense.
  bool OnTakeDropItem(const Vec3& position, const Content& content);
  bool OnCreateDropItem(const Vec3& position, const Content& content);
  bool OnAddInnerItem(const Vec3& position, const Content& content);
  bool OnRemoveInnerItem(const Vec3& position, const Content& content);
  // Null unless the content names one item that exists.
  std::shared_ptr<IInventoryItemData> ReadItem(const Content& content) const;

  void SendDropItemsToRoomProperties();
  void ReceiveDropItemsFromRoomProperties(const std::string& propertyName);
  void ReceiveEntry(std::string_view entry);

  std::shared_ptr<IDropItemFactory> _dropItemFactory;
  std::shared_ptr<IDropItemMediator> _dropItemMediator;
  std::shared_ptr<LootTables> _tables;
  std::shared_ptr<services::INetworkProperties> _roomProperties;
  std::shared_ptr<services::INetworkEventSystem> _networkEventSystem;
  std::map<uint8_t, bool (DropItemSyncManager::*)(const Vec3&, const Content&)> _eventHandlers;
};

}  // namespace ringfall::game
