#pragma once

#include "game/inventory/inventory.h"
#include "game/loot/take_window/item_state.h"

namespace ringfall::game {

class TakeBackpackItemView;

// Decides which rows of one item type may still be selected, from the inventory's free slots.
class ITakeBackpackOperations {
 public:
  using State = EInventoryGroupBackpackItemState;

  virtual ~ITakeBackpackOperations() = default;

  // The row has just been tapped into Selected, or back into Normal.
  virtual void OnChange(TakeBackpackItemView& itemView, bool isSelect) = 0;
  virtual void SetViewState(TakeBackpackItemView& itemView, State backpackItemState) = 0;
  virtual void SetStateForList(State fromState, State toState) = 0;
  virtual void AddItemViewToDictionary(TakeBackpackItemView& itemView) = 0;
  virtual void RemoveContainedElementFromAllDictionaries(TakeBackpackItemView& itemView) = 0;
  // Clears the selection, and disables anew what cannot be chosen.
  virtual void UpdateViewStates() = 0;
  virtual int GetCountOfState(State state) const = 0;
  virtual void Clear() = 0;
};

// The rows of one type. Each knows its own state, so one list serves for all four states.
class TakeBackpackRows : public ITakeBackpackOperations {
 public:
  void SetViewState(TakeBackpackItemView& itemView, State backpackItemState) final;
  void SetStateForList(State fromState, State toState) final;
  void AddItemViewToDictionary(TakeBackpackItemView& itemView) final;
  void RemoveContainedElementFromAllDictionaries(TakeBackpackItemView& itemView) final;
  int GetCountOfState(State state) const final;
  void Clear() final { _rows.clear(); }

 protected:
  void ClearChoices();
  bool HasRow(const std::string& name, State state) const;

  std::vector<Handle<TakeBackpackItemView>> _rows;
};

// For the items of which each takes one slot of its group.
template <auto kGroup>
class TakeBackpackGroupOperations final : public TakeBackpackRows {
 public:
  explicit TakeBackpackGroupOperations(std::shared_ptr<IInventory> inventory)
      : _inventory(std::move(inventory)) {}

  void OnChange(TakeBackpackItemView&, bool isSelect) override {
    if (!isSelect) {
      SetStateForList(State::Disabled, State::Normal);
    } else if (GetCountOfState(State::Selected) == FreeCount()) {
      SetStateForList(State::Normal, State::Disabled);
    }
  }

  void UpdateViewStates() override {
    ClearChoices();
    if (GetCountOfState(State::DisabledSelected) >= FreeCount()) {
      SetStateForList(State::Normal, State::Disabled);
    }
  }

 private:
  int FreeCount() const { return (*_inventory.*kGroup)()->FreeCount(); }

  std::shared_ptr<IInventory> _inventory;
};

using TakeBackpackAmmoOperations = TakeBackpackGroupOperations<&IInventory::Ammos>;
using TakeBackpackAidKitOperations = TakeBackpackGroupOperations<&IInventory::AidKits>;
using TakeBackpackArmorOperations = TakeBackpackGroupOperations<&IInventory::Armor>;

// No name twice. An armed player chooses one weapon at a time, since it may have to be swapped in.
class TakeBackpackWeaponsOperations final : public TakeBackpackRows {
 public:
  explicit TakeBackpackWeaponsOperations(std::shared_ptr<IInventory> inventory)
      : _inventory(std::move(inventory)) {}

  void OnChange(TakeBackpackItemView& itemView, bool isSelect) override;
  void UpdateViewStates() override;

 private:
  void DisableNamesakesOf(State state);
  void DisableHeldNames();

  std::shared_ptr<IInventory> _inventory;
};

}  // namespace ringfall::game
