/*
 * Mirrors backpacks between clients in two ways: network events carry single changes, and room
 * properties carry the whole list of start backpacks. Outgoing changes arrive through the
 * mediator's events or direct Send calls; incoming ones are checked, matched to a backpack by
 * position and applied locally. Initialize connects both directions and has to run before anything
 * is mirrored through the mediator. Received text has to pass the loot tables before it is parsed.
 */
#include "game/loot/backpacks/drop_item_sync.h"

#include "game/loot/backpacks/drop_item_factory.h"
#include "game/loot/backpacks/loot_tables.h"
#include "game/loot/room_list/room_list.h"
#include "kestrel/support/log.h"
#include "kestrel/support/text.h"
#include "services/network/events/event_system.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::game {

using Keys = EDropItemSyncKeys;
using services::ENetworkEvents;

DropItemSyncManager::DropItemSyncManager(std::shared_ptr<IDropItemFactory> factory,
                                         std::shared_ptr<IDropItemMediator> mediator,
                                         std::shared_ptr<LootTables> tables,
                                         std::shared_ptr<services::INetworkProperties> room,
                                         std::shared_ptr<services::INetworkEventSystem> events)
    : _dropItemFactory(std::move(factory)),
      _dropItemMediator(std::move(mediator)),
      _tables(std::move(tables)),
      _roomProperties(std::move(room)),
      _networkEventSystem(std::move(events)) {}

void DropItemSyncManager::Initialize() {
  using Self = DropItemSyncManager;
  // The filled table also serves as the sign that Initialize has run. A second run would add the
  // listeners again and send each change twice. Dispose does not empty it, so one object can be
  // initialised only once.
  if (!_eventHandlers.empty()) {
    throw Error("Error. The backpacks are synchronised already.");
  }
  // A handler returns false for content it cannot use, which leads to the warning in
  // OnReciveNetworkEvent.
  _eventHandlers = {{ENetworkEvents::TakeDropItem, &Self::OnTakeDropItem},
                    {ENetworkEvents::CreateDropItem, &Self::OnCreateDropItem},
                    {ENetworkEvents::AddInnerItem, &Self::OnAddInnerItem},
                    {ENetworkEvents::RemoveInnerItem, &Self::OnRemoveInnerItem}};
  _dropItemMediator->OnItemsCreated.Add(this, &Self::SendDropItemsToRoomProperties);
  _dropItemMediator->OnAddInnerItem.Add(this, &Self::SendAddInnerItem);
  _dropItemMediator->OnRemoveInnerItem.Add(this, &Self::SendRemoveInnerItem);
  _networkEventSystem->OnReciveDictionaryEvent.Add(this, &Self::OnReciveNetworkEvent);
  // The list is spread over several properties, and each part is watched and read on its own. The
  // name is captured by value, as the callback outlives this loop.
  for (int index = 0; index < kRoomListParts; ++index) {
    const std::string name = RoomListPartName(kPropertyName, index);
    _roomProperties->SubscribeChangeProperty(
        name, {this, [this, name] { ReceiveDropItemsFromRoomProperties(name); }});
  }
}

void DropItemSyncManager::Dispose() {
  _dropItemMediator->OnItemsCreated.RemoveAll(this);
  _dropItemMediator->OnAddInnerItem.RemoveAll(this);
  _dropItemMediator->OnRemoveInnerItem.RemoveAll(this);
  _networkEventSystem->OnReciveDictionaryEvent.RemoveAll(this);
}

void DropItemSyncManager::SendCreateItem(const IDropItem& dropItem) {
  // The type travels as a plain int, which is what OnCreateDropItem tests for.
  Send(ENetworkEvents::CreateDropItem, {{Keys::ItemType, static_cast<int>(dropItem.ItemType())},
                                        {Keys::Position, dropItem.Position()},
                                        {Keys::Value, dropItem.Value()}});
}

void DropItemSyncManager::SendTakeItem(const IDropItem& dropItem) {
  Send(ENetworkEvents::TakeDropItem, {{Keys::Position, dropItem.Position()}});
}

void DropItemSyncManager::SendAddInnerItem(const IDropItem& dropItem,
                                           const IInventoryItemData& itemData) {
  Send(ENetworkEvents::AddInnerItem,
       {{Keys::Position, dropItem.Position()}, {Keys::InventoryItemData, itemData.Serialize()}});
}

void DropItemSyncManager::SendRemoveInnerItem(const IDropItem& dropItem,
                                              const IInventoryItemData& itemData) {
  Send(ENetworkEvents::RemoveInnerItem,
       {{Keys::Position, dropItem.Position()}, {Keys::InventoryItemData, itemData.Serialize()}});
}

void DropItemSyncManager::Send(uint8_t eventId, Content content) {
  // The sender is left out because it changes its own backpack itself: Take, for instance, reports
  // a removal and then performs it.
  _networkEventSystem->RaiseEvent(eventId, std::move(content), services::ETargetGroup::Others);
}

void DropItemSyncManager::OnReciveNetworkEvent(uint8_t eventId, const Content& content,
                                               int senderId) {
  // Ids without a handler are ignored silently; the warning is kept for backpack events with bad
  // content.
  const auto handler = _eventHandlers.find(eventId);
  if (handler == _eventHandlers.end()) {
    return;
  }
  const Vec3* position = content.Get(Keys::Position).TryAs<Vec3>();
  // The order protects the later tests: the pointer is checked before it is read, and the handler
  // runs only with a finite position.
  if (!position || !IsFinite(*position) || !(this->*handler->second)(*position, content)) {
    Log::Warning("Warning. Dropped a bad backpack event {} of player {}.", eventId, senderId);
  }
}

bool DropItemSyncManager::OnTakeDropItem(const Vec3& position, const Content&) {
  // Finding nothing is no error, since the backpack may already be gone here. The variant without
  // sync keeps the event from being sent back.
  if (const auto backpack = _dropItemMediator->GetDropItemByPosition(position)) {
    backpack->DestroyWithoutSync();
  }
  return true;
}

bool DropItemSyncManager::OnCreateDropItem(const Vec3& position, const Content& content) {
  const auto* contents = content.Get(Keys::Value).TryAs<std::string>();
  // Accepts has to come before the factory call, because the backpack's constructor throws for
  // text it cannot read. The type only has to be an int; the backpack made here has the player
  // type.
  if (!content.Get(Keys::ItemType).TryAs<int>() || !contents || !_tables->Accepts(*contents)) {
    return false;
  }
  _dropItemFactory->CreateDropCharacterItem(position, *contents)->Build(_dropItemMediator, this);
  return true;
}

bool DropItemSyncManager::OnAddInnerItem(const Vec3& position, const Content& content) {
  const ItemDataPtr item = ReadItem(content);
  if (!item) {
    return false;
  }
  if (const auto backpack = _dropItemMediator->GetDropItemByPosition(position)) {
    // Calls the backpack and not the mediator, whose event would send the addition out again.
    backpack->AddInnerItem(item);
  } else {
    // The text of a single item is already a complete contents text, as separators stand only
    // between items.
    const auto created = _dropItemFactory->CreateDropCharacterItem(position, item->Serialize());
    created->Build(_dropItemMediator, this);
    SendCreateItem(*created);
  }
  return true;
}

bool DropItemSyncManager::OnRemoveInnerItem(const Vec3& position, const Content& content) {
  const ItemDataPtr item = ReadItem(content);
  const auto backpack = _dropItemMediator->GetDropItemByPosition(position);
  if (item && backpack) {
    // The received item is a new record, so it can only be matched by its text. If two equal
    // stacks \"7.62mm&1&30\" are held, one event removes just the first. The list is a local copy,
    // which keeps the iterator valid while the backpack changes.
    const ItemList held = backpack->GetItems();
    const auto equal = std::ranges::find(held, item->Serialize(), &IInventoryItemData::Serialize);
    if (equal != held.end()) {
      backpack->RemoveInnerItem(*equal);
    }
  }
  // A missing backpack or item still counts as handled; only an unreadable item is reported as
  // bad.
  return item != nullptr;
}

ItemDataPtr DropItemSyncManager::ReadItem(const Content& content) const {
  const auto* text = content.Get(Keys::InventoryItemData).TryAs<std::string>();
  const ItemList items = text && _tables->Accepts(*text) ? ParseContents(*text) : ItemList();
  // The event is meant for one item: \"AK47&0&1#7.62mm&1&30\" would parse to two and therefore
  // gives null, as does missing or refused text.
  return items.size() == 1 ? items.front() : nullptr;
}

void DropItemSyncManager::SendDropItemsToRoomProperties() {
  // Each client raises OnItemsCreated after spawning, but only the master may write the list, so
  // the room has a single author.
  if (!_roomProperties->LocalPlayerIsMaster()) {
    return;
  }
  std::vector<std::string> entries;
  for (const auto& backpack : _dropItemMediator->GetDropItems()) {
    // Argument 0 is the separator, used twice; the fields follow as type, position and contents,
    // the order in which ReceiveEntry reads them.
    entries.push_back(fmt::format("{1}{0}{2}{0}{3}", kFieldSeparator,
                                  static_cast<int>(backpack->ItemType()),
                                  Vector3ToString(backpack->Position()), backpack->Value()));
  }
  // Parts are numbered from 0, which gives the names that Initialize subscribes to.
  for (int index = 0; const std::string& part : CutIntoParts(entries)) {
    _roomProperties->SetProperty(RoomListPartName(kPropertyName, index++), part);
  }
}

void DropItemSyncManager::ReceiveDropItemsFromRoomProperties(const std::string& propertyName) {
  const auto text = _roomProperties->GetProperty(propertyName).Or(std::string());
  // The master already has these backpacks. An absent property reads as empty text and is skipped
  // like an empty part.
  if (!_roomProperties->LocalPlayerIsMaster() && !text.empty()) {
    for (const std::string& entry : Split(text, kEntrySeparator)) {
      ReceiveEntry(entry);
    }
  }
}

void DropItemSyncManager::ReceiveEntry(std::string_view entry) {
  const auto fields = Split(entry, kFieldSeparator);
  // The count is tested before the fields are indexed. An entry with two fields gets no position
  // and ends in the warning, and the remaining entries are still read.
  const auto position = fields.size() >= 3 ? Vector3Parse(fields[1]) : std::nullopt;
  if (!position || !ParseInt(fields[0]) || !_tables->Accepts(fields[2])) {
    // A position that is already taken is passed over silently, so receiving the same part again
    // does not double its backpacks.
    Log::Warning("Warning. Skipped a bad entry in the room's list of backpacks.");
  } else if (!_dropItemMediator->GetDropItemByPosition(*position)) {
    _dropItemFactory->CreateDropStartItem(*position, fields[2])->Build(_dropItemMediator, this);
  }
}

}  // namespace ringfall::game
