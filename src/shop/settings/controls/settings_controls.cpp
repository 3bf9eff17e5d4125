/*
 * Lets the player pick one of two HUD layouts, saves the pick and reports it. A press comes from
 * the view through the binder to Choose, which writes the profile before it tells the view what to
 * mark.
 */
#include "shop/settings/controls/settings_controls.h"

#include "core/profile/shared_data.h"
#include "liveops/analytics/analytics_events.h"

namespace ringfall::shop {

using enum ESettingsControlsLogicUnit;
using enum game::EGameUiLayoutMode;

void SettingsControlsController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  ReportPress(OpenButtonPressed, WindowResult::OnOpen);
  ReportPress(BackButtonPressed, WindowResult::OnBack);
  _binder->AddListenerObject(CloseButtonPressed, this, &SettingsControlsController::PressClose);
  _binder->AddListenerObject(DefaultLayoutButtonPressed, this, [this] { Choose(UiLayoutDefault); });
  _binder->AddListenerObject(AlternateLayoutButtonPressed, this,
                             [this] { Choose(UiLayoutAlternate); });
}

// The view does not read the profile itself, so each opening tells it which layout is the chosen
// one.
void SettingsControlsController::Show() {
  _binder->InvokeEvent(LogicUnit::Show);
  _binder->InvokeEvent(SelectButton, _sharedData->GameUiLayoutMode);
}

void SettingsControlsController::PressClose() {
  ClickAndReport(WindowResult::OnClose);
  _analytics->SendEventChangeSettings();
}

void SettingsControlsController::Choose(game::EGameUiLayoutMode mode) {
  Click();
  // The exchange keeps the former mode, which the event needs after the profile has been
  // overwritten.
  const auto old = std::exchange(_sharedData->GameUiLayoutMode, mode);
  _sharedData->Save();
  _binder->InvokeEvent(SelectButton, mode);
  _analytics->AnalyticsChangeSettingsController().ChangeControls(EnumName(old), EnumName(mode));
}

}  // namespace ringfall::shop
