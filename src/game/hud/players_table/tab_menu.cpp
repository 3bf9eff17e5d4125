/*
 * Passes tab changes between the view and outside subscribers. A request to open a tab goes to the
 * view, which switches the windows and answers with OnChangeTab, and that answer is what reaches
 * the subscribers.
 */
#include "game/hud/players_table/tab_menu.h"

namespace ringfall::game {

void TabMenuController::BinderInitialize(core::BinderRef<ETabMenuLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(ETabMenuLogicUnit::OnChangeTab, this,
                             [this](EGameTabType tab) { _onChangeActions(tab); });
}

void TabMenuController::OpenTab(EGameTabType windowType) {
  // Subscribers are not called from here. They hear of the change only once the view answers.
  _binder->InvokeEvent(ETabMenuLogicUnit::OpenTab, windowType);
}

void TabMenuController::SubscribeOnChangeTab(Delegate<EGameTabType> onChange) {
  _onChangeActions.AddOnce(std::move(onChange));
}

void TabMenuController::UnSubscribeOnChangeTab(const Delegate<EGameTabType>& onChange) {
  _onChangeActions.Remove(onChange);
}

}  // namespace ringfall::game
