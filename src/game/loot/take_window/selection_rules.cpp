/*
 * Keeps the take window's rows in step with what may still be chosen. TakeBackpackRows holds the
 * rows and changes their states in bulk; the weapon rules on top of it react to a single tap in
 * OnChange, or start afresh from the inventory in UpdateViewStates.
 */
#include "game/loot/take_window/selection_rules.h"

#include "game/loot/take_window/item_view.h"

namespace ringfall::game {

void TakeBackpackRows::SetViewState(TakeBackpackItemView& itemView, State backpackItemState) {
  itemView.SetState(backpackItemState);
}

void TakeBackpackRows::SetStateForList(State fromState, State toState) {
  for (const auto& row : _rows) {
    if (row->CurrentState() == fromState) {
      row->SetState(toState);
    }
  }
}

void TakeBackpackRows::AddItemViewToDictionary(TakeBackpackItemView& itemView) {
  _rows.emplace_back(itemView);
}

void TakeBackpackRows::RemoveContainedElementFromAllDictionaries(TakeBackpackItemView& itemView) {
  // Drops only the handle, leaving the row's state alone; a row that is not listed changes
  // nothing.
  std::erase(_rows, Handle(&itemView));
}

int TakeBackpackRows::GetCountOfState(State state) const {
  return static_cast<int>(
      std::ranges::count_if(_rows, [&](const auto& row) { return row->CurrentState() == state; }));
}

// DisabledSelected rows keep their state.
void TakeBackpackRows::ClearChoices() {
  SetStateForList(State::Disabled, State::Normal);
  SetStateForList(State::Selected, State::Normal);
}

bool TakeBackpackRows::HasRow(const std::string& name, State state) const {
  return std::ranges::any_of(
      _rows, [&](const auto& row) { return row->CurrentState() == state && row->Name() == name; });
}

void TakeBackpackWeaponsOperations::OnChange(TakeBackpackItemView&, bool isSelect) {
  const auto weapons = _inventory->Weapons();
  if (!isSelect) {
    // Everything disabled is released first, because the two steps after it touch only Normal
    // rows. Say A and B are selected and a second A is disabled: deselecting B frees that A, and
    // the next step disables it again.
    SetStateForList(State::Disabled, State::Normal);
    DisableNamesakesOf(State::Selected);
    DisableHeldNames();
  } else if (weapons->ItemsCount() > 0 ||
             GetCountOfState(State::Selected) == weapons->FreeCount()) {
    SetStateForList(State::Normal, State::Disabled);
  } else {
    DisableNamesakesOf(State::Selected);
  }
}

void TakeBackpackWeaponsOperations::UpdateViewStates() {
  ClearChoices();
  DisableHeldNames();
  // Rows in DisabledSelected survived ClearChoices, so their namesakes have to be blocked again.
  DisableNamesakesOf(State::DisabledSelected);
}

// Changes only Normal rows, so the row that holds the given state is not disabled by its own name.
void TakeBackpackWeaponsOperations::DisableNamesakesOf(State state) {
  for (const auto& row : _rows) {
    if (row->CurrentState() == State::Normal && HasRow(row->Name(), state)) {
      row->SetState(State::Disabled);
    }
  }
}

void TakeBackpackWeaponsOperations::DisableHeldNames() {
  const auto weapons = _inventory->Weapons();
  for (const auto& row : _rows) {
    if (row->CurrentState() == State::Normal && weapons->GetWeaponByName(row->Name())) {
      row->SetState(State::Disabled);
    }
  }
}

}  // namespace ringfall::game
