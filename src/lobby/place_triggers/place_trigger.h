#pragma once

#include "core/events/event_subscriber.h"
#include "core/lbv/binder.h"

namespace ringfall::lobby {

KESTREL_ENUM(EBasePlaceTrigger, GameSurvival, GameDeathmatch, ShopSkins = 3, Rank);
KESTREL_ENUM(EBasePlaceTriggerLogicUnit, OnTriggerEnter, OnTriggerExit);

// Tells who asks when the player walks into one of the hub's zones, or out of it.
class IBasePlaceTriggerController : public core::ILogic<EBasePlaceTriggerLogicUnit>,
                                    public virtual IDisposable {
 public:
  // The zone last entered or left; a subscriber reads the one that is being reported.
  virtual EBasePlaceTrigger CurrentPlaceTrigger() const = 0;
  // The action gets true on entering.
  virtual void Subscribe(EBasePlaceTrigger baseTrigger, Delegate<bool> action) = 0;
};

class BasePlaceTriggerController final : public IBasePlaceTriggerController, public Listener {
 public:
  EBasePlaceTrigger CurrentPlaceTrigger() const override { return _currentPlaceTrigger; }
  void Subscribe(EBasePlaceTrigger baseTrigger, Delegate<bool> action) override;

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Dispose() override { _eventSubscriber.UnSubscribeAll(); }

 private:
  void Report(EBasePlaceTrigger zone, bool hasEntered);

  EBasePlaceTrigger _currentPlaceTrigger = EBasePlaceTrigger::GameSurvival;
  core::EventSubscriber<EBasePlaceTrigger, bool> _eventSubscriber;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
