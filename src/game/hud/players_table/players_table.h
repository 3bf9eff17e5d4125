/*
 * Declares the scoreboard's messages and its controller, which joins the character storage, the
 * widget pool and the window state machine. Show, Hide, AddInfo and SetNumberOfPlayers go to the
 * view, and the two button messages come back from it. The binder has to be set before the table
 * is shown or updated.
 */
#pragma once

#include "core/lbv/binder.h"
#include "game/modes/game_window_type.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class IPoolWrapper;
}

namespace ringfall::game {

class ICharactersStorage;
class PlayersTableRowView;

KESTREL_ENUM(EPlayersTableLogicUnit, Show, AddInfo, Hide, OpenButtonPressed, CloseButtonPressed,
             SetNumberOfPlayers);

// The scoreboard. It is filled when it opens and when somebody comes or goes, not with each kill.
class IPlayersTableController : public core::ILogic<EPlayersTableLogicUnit>,
                                public core::IWindow,
                                public virtual IDisposable {
 public:
  // Holds a single callback: a later call replaces the earlier one.
  virtual void SetOnClose(Delegate<> onClose) = 0;
  virtual void UpdatePlayersTable() = 0;
};

class PlayersTableController final : public IPlayersTableController, public Listener {
 public:
  // The pooled object has to carry a PlayersTableRowView, because SpawnWidget requires that
  // component of it.
  static constexpr const char* kRowTemplate = "PlayersTableRow";
  static inline const Color kOwnRowColor = Rgb(0xFFEB04);
  static inline const Color kOtherRowColor{0.5f, 0.5f, 0.5f, 1};

  using Inject = Needs<ICharactersStorage, core::IPoolWrapper, IGameWindowFsm>;
  PlayersTableController(std::shared_ptr<ICharactersStorage> charactersStorage,
                         std::shared_ptr<core::IPoolWrapper> poolWrapper,
                         std::shared_ptr<IGameWindowFsm> windowFsm);

  void BinderInitialize(core::BinderRef<EPlayersTableLogicUnit> binder) override;
  void SetOnClose(Delegate<> onClose) override { _onClose = std::move(onClose); }
  void UpdatePlayersTable() override;
  void Show() override;
  void Close() override;
  void Dispose() override;

 private:
  // There may be fewer rows than count afterwards, so callers go by the size of
  // _playersTableRowViews.
  void SetRowCount(std::size_t count);

  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  std::shared_ptr<IGameWindowFsm> _windowFsm;
  core::BinderRef<EPlayersTableLogicUnit> _binder;
  // The rows now taken from the pool. After an update, index 0 shows the first character in score
  // order, index 1 the second, and so on.
  std::vector<Handle<PlayersTableRowView>> _playersTableRowViews;
  Delegate<> _onClose;
};

}  // namespace ringfall::game
