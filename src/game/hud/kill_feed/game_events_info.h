/*
 * Defines the events that the kill feed can show and the controller that turns them into rows. An
 * event enters through DrawEvent and gets its icon from a map filled beforehand. The controller
 * keeps handles to the rows on screen, and each row reports back when it leaves, by its own timer
 * or on demand.
 */
#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"
#include "kestrel/support/ordered_map.h"

namespace kestrel {
class Texture;
}
namespace ringfall::core {
class IKestrelResourceProvider;
class IPoolWrapper;
}  // namespace ringfall::core

namespace ringfall::game {

class GameEventsInfoRowView;

// The names are also those of the icons.
KESTREL_ENUM(EGameEvent, PlayerJoin, PlayerLeave, PlayerKillDefault, PlayerKillMelee,
             PlayerKillBarrel, PlayerKillPistol, PlayerKillRifle, PlayerKillShotgun,
             PlayerKillSniper, PlayerKillHeadshot, PlayerKillDeathArea);
// Carries a pointer to the row's scene object, which the view attaches under its parent.
KESTREL_ENUM(EGameEventsInfoLogicUnit, ShowInfoRow);

struct GameEventInfo {
  EGameEvent EventType{};
  // Who came, left or killed.
  std::string PlayerSender;
  // The victim of a kill.
  std::string PlayerTarget{};
  // Filled in by the feed.
  std::shared_ptr<Texture> Icon{};
};

// The kill feed: a few short-lived rows about who came, left and killed whom.
class IGameEventsInfoController : public core::ILogic<EGameEventsInfoLogicUnit> {
 public:
  // Must run before the first DrawEvent. Loads one icon for each value of EGameEvent, so a new
  // value needs a resource of the same name.
  virtual void LoadGameEventIcons() = 0;
  virtual void DrawEvent(GameEventInfo gameEvent) = 0;
  // Sends the rows back to the pool at once, without waiting for their timers.
  virtual void ClearAll() = 0;
};

class GameEventsInfoController final : public IGameEventsInfoController, public Listener {
 public:
  // A fifth event pushes out the oldest row, even if its time is not yet up.
  static constexpr std::size_t MaxEventsInQueue = 4;
  // PlayerJoin, for example, gives "GameEventsInfoIcons/PlayerJoin".
  static constexpr const char* GameEventIconsPathFormat = "GameEventsInfoIcons/{0}";
  static constexpr const char* kRowTemplate = "GameEventsInfoRow";

  using Inject = Needs<core::IPoolWrapper, core::IKestrelResourceProvider>;
  GameEventsInfoController(std::shared_ptr<core::IPoolWrapper> poolWrapper,
                           std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
      : _poolWrapper(std::move(poolWrapper)), _resourceProvider(std::move(resourceProvider)) {}

  void BinderInitialize(core::BinderRef<EGameEventsInfoLogicUnit> binder) override {
    _binder = binder;
  }
  void LoadGameEventIcons() override;
  void DrawEvent(GameEventInfo gameEvent) override;
  void ClearAll() override;

 private:
  // Finds the row by its address. During ClearAll the queue is already empty and nothing is
  // erased.
  void RemoveRow(GameEventsInfoRowView& row);

  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  core::BinderRef<EGameEventsInfoLogicUnit> _binder;
  OrderedMap<EGameEvent, std::shared_ptr<Texture>> _gameEventIcons;
  // Oldest first.
  std::vector<Handle<GameEventsInfoRowView>> _spawnedQueue;
};

}  // namespace ringfall::game
