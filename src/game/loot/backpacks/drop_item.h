#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/lbv/binder.h"

namespace ringfall::game {

class ICharacter;
class IDropItemMediator;
class IDropItemSyncManager;
class IInventoryItemData;

// Scattered at the start of a match, or left by a character.
KESTREL_ENUM(EDropItemType, WeaponBackpackStart, WeaponBackpackPlayer);
KESTREL_ENUM(EDropItemLogicUnit, SetPosition, SetDropItemToView, Destroy);

// A backpack that lies in the world. It holds an item when it holds that very record.
class IDropItem : public core::ILogic<EDropItemLogicUnit>, public virtual IDisposable {
 public:
  virtual EDropItemType ItemType() const = 0;
  virtual Vec3 Position() const = 0;
  // The contents as text.
  virtual const std::string& Value() const = 0;
  virtual int Count() const = 0;

  virtual void SetPosition(const Vec3& position) = 0;
  virtual void Build(Handle<IDropItemMediator> dropItemMediator,
                     Handle<IDropItemSyncManager> dropItemSyncManager) = 0;
  virtual std::vector<std::shared_ptr<IInventoryItemData>> GetItems() const = 0;
  // Moves the item to a local character that has room for it.
  virtual void Take(ICharacter& character, std::shared_ptr<IInventoryItemData> item) = 0;
  virtual void AddInnerItem(std::shared_ptr<IInventoryItemData> item) = 0;
  virtual void RemoveInnerItem(std::shared_ptr<IInventoryItemData> item) = 0;
  // On every client, or on this one only.
  virtual void Destroy() = 0;
  virtual void DestroyWithoutSync() = 0;

  Event<const std::shared_ptr<IDropItem>&> OnItemChange;
  Event<> OnItemDestroy;
};

}  // namespace ringfall::game
