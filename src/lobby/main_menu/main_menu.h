/*
 * Declares the main menu window, its events and its controller. Other code subscribes to the
 * button by EMainMenuButton and does not see the view, which talks to the controller through
 * EMainMenuLogicUnit. The binder has to be attached before the window is shown, closed or has its
 * button switched.
 */
#pragma once

#include "core/events/event_subscriber.h"
#include "core/lbv/binder.h"
#include "core/windows/window.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class IAudioController;
}

namespace ringfall::liveops {
class IAnalyticsEvents;
}

namespace ringfall::lobby {

KESTREL_ENUM(EMainMenuButton, StartGame);
// BattleButtonPressed comes from the view, and the other three are orders to it.
KESTREL_ENUM(EMainMenuLogicUnit, ShowWindow, CloseWindow, BattleButtonPressed,
             SetBattleButtonState);

// The window with the battle button. Disposal drops the subscribers.
class IMainMenuController : public core::ILogic<EMainMenuLogicUnit>,
                            public core::IWindow,
                            public virtual IDisposable {
 public:
  virtual void SetBattleButtonInteractable(bool state) = 0;
  // Subscribing twice has no second effect.
  virtual void SubscribeButtons(EMainMenuButton inputEvent, Delegate<> callback) = 0;
};

// Being a Listener, it can register its own method with the binder for the button press.
class MainMenuController final : public IMainMenuController, public Listener {
 public:
  using Inject = Needs<core::IAudioController, liveops::IAnalyticsEvents>;
  MainMenuController(std::shared_ptr<core::IAudioController> audio,
                     std::shared_ptr<liveops::IAnalyticsEvents> analytics)
      : _audio(std::move(audio)), _analytics(std::move(analytics)) {}

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void SetBattleButtonInteractable(bool state) override;
  void SubscribeButtons(EMainMenuButton inputEvent, Delegate<> callback) override;
  void Show() override { _binder->InvokeEvent(LogicUnit::ShowWindow); }
  void Close() override { _binder->InvokeEvent(LogicUnit::CloseWindow); }
  // Only the subscribers are dropped. The binder stays, so a later press still plays the click and
  // sends its analytics event but reaches no earlier subscriber.
  void Dispose() override { _subscriber.UnSubscribeAll(); }

 private:
  void PressBattleButton();

  std::shared_ptr<core::IAudioController> _audio;
  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
  core::EventSubscriber<EMainMenuButton> _subscriber;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
