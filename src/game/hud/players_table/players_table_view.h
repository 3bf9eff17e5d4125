#pragma once

#include "core/lbv/view.h"
#include "game/hud/players_table/players_table.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"

namespace ringfall::game {

class IStatisticContainer;

class PlayersTableControllerView final : public core::View<EPlayersTableLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EPlayersTableLogicUnit> binder) override;

  Handle<SceneObject> PlayersTable;
  // The parent of the rows.
  Handle<SceneObject> PlayersTableContent;
  Handle<Button> OpenPlayersTableButton;
  Handle<Button> ClosePlayersTableButton;
  Handle<Button> CloseTableBackgroundButton;
  Handle<Text> NumberOfPlayersText;
};

class PlayersTableRowView final : public Component {
 public:
  struct Cell {
    Handle<Text> Label;
    Handle<Image> Background;
  };

  // Also makes the row the last, so rows stand in the order in which they are filled.
  void SetData(const std::string& nickName, const IStatisticContainer& statisticContainer);
  void SetColor(const Color& color);

  Cell PlayerName;
  Cell PlayerKills;
  Cell PlayerDeaths;
  Cell PlayerAssists;
};

}  // namespace ringfall::game
