/*
 * Keeps one pooled row per character and fills the rows in score order. Characters coming or going
 * and the window opening all lead to UpdatePlayersTable, which first matches the number of rows
 * and then writes their data. Button presses arrive over the binder and become requests to the
 * window state machine.
 */
#include "game/hud/players_table/players_table.h"

#include "game/characters/registry/characters_storage.h"
#include "game/hud/players_table/players_table_view.h"
#include "game/hud/pooled_widget.h"
#include "game/modes/calculators/rank_calculator.h"

namespace ringfall::game {

PlayersTableController::PlayersTableController(
    std::shared_ptr<ICharactersStorage> charactersStorage,
    std::shared_ptr<core::IPoolWrapper> poolWrapper, std::shared_ptr<IGameWindowFsm> windowFsm)
    : _charactersStorage(std::move(charactersStorage)),
      _poolWrapper(std::move(poolWrapper)),
      _windowFsm(std::move(windowFsm)) {
  // From here on a character coming or going updates the table even while it is closed. The update
  // sends over the binder, so BinderInitialize has to run before the first such event.
  _charactersStorage->OnAddCharacter.Add(this, &PlayersTableController::UpdatePlayersTable);
  _charactersStorage->OnRemoveCharacter.Add(this, &PlayersTableController::UpdatePlayersTable);
}

void PlayersTableController::Dispose() {
  _charactersStorage->OnAddCharacter.RemoveAll(this);
  _charactersStorage->OnRemoveCharacter.RemoveAll(this);
}

void PlayersTableController::BinderInitialize(core::BinderRef<EPlayersTableLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(EPlayersTableLogicUnit::OpenButtonPressed, this,
                             [this] { _windowFsm->Advance(EGameWindowType::PlayersTableWindow); });
  _binder->AddListenerObject(EPlayersTableLogicUnit::CloseButtonPressed, this,
                             [this] { _windowFsm->Advance(EGameWindowType::NothingWindow); });
}

void PlayersTableController::Show() {
  // Kills do not trigger an update, so the rows are refreshed before the table appears.
  UpdatePlayersTable();
  _binder->InvokeEvent(EPlayersTableLogicUnit::Show);
}

void PlayersTableController::Close() {
  _binder->InvokeEvent(EPlayersTableLogicUnit::Hide);
  _onClose();
}

void PlayersTableController::UpdatePlayersTable() {
  const auto characters = InScoreOrder(_charactersStorage->GetCharacters());
  SetRowCount(characters.size());
  // Runs over the rows, not the characters, because the pool may have run short. With 10
  // characters and 8 rows, the first 8 in order are shown and the number sent below is still 10.
  for (std::size_t place = 0; place < _playersTableRowViews.size(); ++place) {
    const ICharacter& character = *characters[place];
    PlayersTableRowView& row = *_playersTableRowViews[place];
    row.SetData(character.Nickname(), *character.StatisticContainer());
    row.SetColor(character.IsLocalPlayer() ? kOwnRowColor : kOtherRowColor);
  }
  _binder->InvokeEvent(EPlayersTableLogicUnit::SetNumberOfPlayers,
                       static_cast<int>(characters.size()));
}

void PlayersTableController::SetRowCount(std::size_t count) {
  // It does not matter which rows go, since the caller refills all that remain. Despawn comes
  // before erase because the object is reached through the stored handle.
  while (_playersTableRowViews.size() > count) {
    _poolWrapper->Despawn(_playersTableRowViews.front()->Object());
    _playersTableRowViews.erase(_playersTableRowViews.begin());
  }
  while (_playersTableRowViews.size() < count) {
    auto* row = SpawnWidget<PlayersTableRowView>(*_poolWrapper, kRowTemplate);
    // Leaves with fewer rows than asked for. Trying again would keep the loop going for as long as
    // the pool stays empty.
    if (row == nullptr) {
      return;
    }
    _playersTableRowViews.emplace_back(row);
    // The view attaches the row, as only it knows the parent object.
    _binder->InvokeEvent(EPlayersTableLogicUnit::AddInfo, &row->Object());
  }
}

}  // namespace ringfall::game
