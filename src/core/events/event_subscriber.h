#pragma once

#include <map>

#include "kestrel/support/event.h"

namespace ringfall::core {

// One event for each key. `Value` is the type that the events carry, or is left out.
template <class Key, class... Value>
class IEventSubscriber {
 public:
  virtual ~IEventSubscriber() = default;

  // Subscriptions stay while delivery is off.
  virtual void SetEnable(bool enable) = 0;
  // Subscribing twice leaves one entry.
  virtual void Subscribe(Key inputEvent, Delegate<Value...> callback) = 0;
  virtual void Invoke(Key buttonEvent, Value... value) = 0;
  virtual void UnSubscribe(Key inputEvent, const Delegate<Value...>& callback) = 0;
  virtual void UnSubscribeAll() = 0;
};

template <class Key, class... Value>
class EventSubscriber final : public IEventSubscriber<Key, Value...> {
 public:
  void SetEnable(bool enable) override { _enable = enable; }
  void Subscribe(Key inputEvent, Delegate<Value...> callback) override {
    _subscribers[inputEvent].AddOnce(callback);
  }
  void Invoke(Key buttonEvent, Value... value) override {
    if (_enable) {
      _subscribers[buttonEvent](value...);
    }
  }
  void UnSubscribe(Key inputEvent, const Delegate<Value...>& callback) override {
    _subscribers[inputEvent].Remove(callback);
  }
  void UnSubscribeAll() override { _subscribers.clear(); }

 private:
  std::map<Key, Event<Value...>> _subscribers;
  bool _enable = true;
};

}  // namespace ringfall::core
