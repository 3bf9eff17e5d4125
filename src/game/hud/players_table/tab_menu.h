/*
 * Declares the tab identifiers, the two messages that carry them, and the controller between the
 * tab view and its subscribers. The controller keeps no current tab, so whoever needs it has to
 * subscribe.
 */
#pragma once

#include "core/lbv/binder.h"

namespace ringfall::game {

KESTREL_ENUM(EGameTabType, PlayersTableTab, BotManagerUiTab, NetworkStatsTab);
// OpenTab goes from controller to view and OnChangeTab comes back. Both carry an EGameTabType.
KESTREL_ENUM(ETabMenuLogicUnit, OpenTab, OnChangeTab);

// The tabs of the scoreboard's window.
class ITabMenuController : public core::ILogic<ETabMenuLogicUnit> {
 public:
  virtual void OpenTab(EGameTabType windowType) = 0;
  // Subscribing twice has no second effect.
  virtual void SubscribeOnChangeTab(Delegate<EGameTabType> onChange) = 0;
  // Pass the delegate that was given to SubscribeOnChangeTab, as it is what identifies the
  // subscription.
  virtual void UnSubscribeOnChangeTab(const Delegate<EGameTabType>& onChange) = 0;
};

class TabMenuController final : public ITabMenuController, public Listener {
 public:
  void BinderInitialize(core::BinderRef<ETabMenuLogicUnit> binder) override;
  void OpenTab(EGameTabType windowType) override;
  void SubscribeOnChangeTab(Delegate<EGameTabType> onChange) override;
  void UnSubscribeOnChangeTab(const Delegate<EGameTabType>& onChange) override;

 private:
  Event<EGameTabType> _onChangeActions;
  core::BinderRef<ETabMenuLogicUnit> _binder;
};

}  // namespace ringfall::game
