#pragma once

#include "core/windows/window.h"
#include "game/loot/backpacks/contents.h"
#include "game/loot/take_window/item_state.h"
#include "game/modes/game_window_type.h"
#include "kestrel/support/container.h"
#include "kestrel/support/ordered_map.h"

namespace ringfall::core {
class IPoolWrapper;
}
namespace ringfall::services {
class ITranslator;
}

namespace ringfall::game {

class IInventory;
class ITakeBackpackOperations;
class TakeBackpackItemView;

KESTREL_ENUM(ETakeBackpackWindowLogicUnit, Show, Hide, AttachObject, UpdateViewportSize,
             TakeButtonPress, CloseButtonPress);

// Lists what the backpacks in reach hold, and reports the player's choice. It moves no item itself.
class ITakeBackpackWindowController : public core::ILogic<ETakeBackpackWindowLogicUnit>,
                                      public core::IWindow {
 public:
  virtual bool IsOpen() const = 0;
  // Comes before any row.
  virtual void Initialize(std::shared_ptr<IInventory> inventory) = 0;
  // Does nothing for an item without a row.
  virtual void SetItemViewState(const ItemDataPtr& itemData,
                                EInventoryGroupBackpackItemState state) = 0;
  // Called for both Take and Close. The handler may change the rows.
  virtual void SetOnTakeSelectedItems(Delegate<const ItemList&> onTake) = 0;
  // Makes the rows match. Those that stay keep their state.
  virtual void Draw(const ItemList& data) = 0;
  virtual void Draw(const DropItems& dropItems) = 0;
  // An item has one row at most, also while the window is closed.
  virtual void Add(const ItemDataPtr& itemData) = 0;
  virtual void Remove(const ItemDataPtr& itemData) = 0;
  // Clears the player's selection, and disables the rows that cannot be chosen.
  virtual void UpdateItemViewsStates() = 0;
};

class TakeBackpackWindowController final : public ITakeBackpackWindowController, public Listener {
 public:
  static constexpr char kRowTemplate[] = "TakeBackpackItem";

  using Inject = Needs<core::IPoolWrapper, IGameWindowFsm, services::ITranslator>;
  TakeBackpackWindowController(std::shared_ptr<core::IPoolWrapper> poolWrapper,
                               std::shared_ptr<IGameWindowFsm> windowFsm,
                               std::shared_ptr<services::ITranslator> translator);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  bool IsOpen() const override { return _isOpen; }
  void Initialize(std::shared_ptr<IInventory> inventory) override;
  void SetItemViewState(const ItemDataPtr& itemData,
                        EInventoryGroupBackpackItemState state) override;
  void SetOnTakeSelectedItems(Delegate<const ItemList&> onTake) override {
    _onTake = std::move(onTake);
  }
  void Draw(const ItemList& data) override;
  void Draw(const DropItems& dropItems) override { Draw(ItemsOf(dropItems)); }
  void Add(const ItemDataPtr& itemData) override;
  void Remove(const ItemDataPtr& itemData) override;
  void UpdateItemViewsStates() override;
  void Show() override;
  void Close() override;

 private:
  ITakeBackpackOperations& RulesOf(const TakeBackpackItemView& row) const;
  void OnItemSelectedChange(TakeBackpackItemView& row, bool isSelect);
  void OnTakeButtonPress();
  void OnCloseButtonPress();

  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  std::shared_ptr<IGameWindowFsm> _windowFsm;
  std::shared_ptr<services::ITranslator> _translator;
  OrderedMap<EInventoryItemType, std::shared_ptr<ITakeBackpackOperations>> _operationsDictionary;
  OrderedMap<ItemDataPtr, Handle<TakeBackpackItemView>> _dataDictionary;
  Delegate<const ItemList&> _onTake;
  bool _isOpen = false;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
