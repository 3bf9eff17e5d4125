/*
 * Declares the controls page of the settings: its results, the events it shares with its view, and
 * the logic between the two. Open, back and close presses become window results, while a layout
 * press changes the profile.
 */
#pragma once

#include "core/windows/result_window.h"
#include "game/hud/layout/ui_layout_mode.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::liveops {
class IAnalyticsEvents;
}

namespace ringfall::shop {

KESTREL_ENUM(ESettingsControlsWindowResult, OnOpen, OnClose, OnBack);

// Show, Close and SelectButton go from the logic to the view, and the press events come back the
// other way.
KESTREL_ENUM(ESettingsControlsLogicUnit, Show, Close, OpenButtonPressed, BackButtonPressed,
             CloseButtonPressed, DefaultLayoutButtonPressed, AlternateLayoutButtonPressed,
             SelectButton);

// Chooses the HUD's layout, which the HUD learns from the profile.
class ISettingsControlsController
    : public core::IResultWindow<ESettingsControlsLogicUnit, ESettingsControlsWindowResult> {};

class SettingsControlsController final : public core::ResultWindow<ISettingsControlsController> {
 public:
  using Inject = Needs<core::IAudioController, core::SharedData, liveops::IAnalyticsEvents>;
  SettingsControlsController(std::shared_ptr<core::IAudioController> audio,
                             std::shared_ptr<core::SharedData> sharedData,
                             std::shared_ptr<liveops::IAnalyticsEvents> analytics)
      : ResultWindow(std::move(audio)),
        _sharedData(std::move(sharedData)),
        _analytics(std::move(analytics)) {}

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Show() override;
  void Close() override { _binder->InvokeEvent(LogicUnit::Close); }

 private:
  // Closing also sends the settings event, which the handlers of open and back are not asked to do
  // here.
  void PressClose();
  // Saves and reports even a mode that is already chosen; it is the view that keeps such a press
  // from happening.
  void Choose(game::EGameUiLayoutMode mode);

  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
};

}  // namespace ringfall::shop
