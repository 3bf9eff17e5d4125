/*
 * Shows the scoreboard and reports its buttons. The controller's messages switch the table on and
 * off, attach new rows and set the player count, while clicks go back as messages and change
 * nothing here directly. Each row writes its own cells when the controller fills it.
 */
#include "game/hud/players_table/players_table_view.h"

#include "game/characters/statistics/statistic_container.h"
#include "game/hud/pooled_widget.h"

namespace ringfall::game {

void PlayersTableControllerView::BinderInitialize(core::BinderRef<EPlayersTableLogicUnit> binder) {
  using enum EPlayersTableLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(Show, this, [this] { PlayersTable->SetActive(true); });
  _binder->AddListenerObject(Hide, this, [this] { PlayersTable->SetActive(false); });
  _binder->AddListenerObject(
      AddInfo, this, [this](SceneObject* row) { AttachWidget(*row, *PlayersTableContent); });
  _binder->AddListenerObject(SetNumberOfPlayers, this, [this](int count) {
    NumberOfPlayersText->SetText(fmt::format("Number of players: {0}", count));
  });
  OpenPlayersTableButton->OnClick.Add(Sender(OpenButtonPressed));
  ClosePlayersTableButton->OnClick.Add(Sender(CloseButtonPressed));
  // A tap beside the table sends the same message as the close button, so the controller handles
  // both alike.
  CloseTableBackgroundButton->OnClick.Add(Sender(CloseButtonPressed));
}

void PlayersTableRowView::SetData(const std::string& nickName,
                                  const IStatisticContainer& statisticContainer) {
  PlayerName.Label->SetText(nickName);
  PlayerKills.Label->SetText(std::to_string(statisticContainer.Kills()));
  PlayerDeaths.Label->SetText(std::to_string(statisticContainer.Deaths()));
  PlayerAssists.Label->SetText(std::to_string(statisticContainer.Assists()));
  // Each filled row moves behind those filled before it. Filling A, B and C leaves them in that
  // order, wherever the pooled rows stood earlier.
  Object().SetSiblingIndex(std::numeric_limits<int>::max());
}

void PlayersTableRowView::SetColor(const Color& color) {
  for (const Cell* cell : {&PlayerName, &PlayerKills, &PlayerDeaths, &PlayerAssists}) {
    cell->Background->SetColor(color);
  }
}

}  // namespace ringfall::game
