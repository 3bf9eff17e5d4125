/*
 * Declares the link between the tab menu and two of its tabs, whose contents are refreshed when
 * the menu reports a change of tab.
 */
#pragma once

#include "game/hud/players_table/tab_menu.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class IBotManagerUi;
class IPlayersTableController;

// Refreshes each tab of the scoreboard as it is opened.
class ITabMenuBuilder {
 public:
  virtual ~ITabMenuBuilder() = default;
  // Only subscribes; the work is done later, in the handler.
  virtual void Build() = 0;
};

class TabMenuBuilder final : public ITabMenuBuilder, public Listener {
 public:
  using Inject = Needs<ITabMenuController, IBotManagerUi, IPlayersTableController>;
  TabMenuBuilder(std::shared_ptr<ITabMenuController> tabMenuController,
                 std::shared_ptr<IBotManagerUi> botManagerUi,
                 std::shared_ptr<IPlayersTableController> playersTable)
      : _tabMenuController(std::move(tabMenuController)),
        _botManagerUi(std::move(botManagerUi)),
        _playersTable(std::move(playersTable)) {}

  void Build() override;

 private:
  // Gets the tab that the menu has changed to, and refreshes that one alone, so a hidden tab may
  // show old content until it is opened.
  void Refresh(EGameTabType tab);

  std::shared_ptr<ITabMenuController> _tabMenuController;
  std::shared_ptr<IBotManagerUi> _botManagerUi;
  std::shared_ptr<IPlayersTableController> _playersTable;
};

}  // namespace ringfall::game
