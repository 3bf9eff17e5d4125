#pragma once

#include <algorithm>
#include <vector>

#include "kestrel/support/delegate.h"

namespace kestrel {

// A list of delegates, raised by calling it: `OnDie(killer)`. Raising walks a snapshot, so
// listeners may come and go, and the event itself may be freed, while it runs.
template <class... Args>
class Event {
 public:
  using Callback = Delegate<Args...>;

  // A listener added twice is called twice.
  void Add(Callback listener) {
    auto& listeners = Edit();
    std::erase_if(listeners, [](const Callback& each) { return !each; });
    listeners.push_back(std::move(listener));
  }
  template <class Owner, class Call>
  void Add(const Owner& owner, Call call) {
    Add(Callback(owner, std::move(call)));
  }

  // Does nothing when an equal listener is there already.
  void AddOnce(Callback listener) {
    if (!_listeners || std::ranges::find(*_listeners, listener) == _listeners->end()) {
      Add(std::move(listener));
    }
  }

  // Removes the latest equal listener, if any.
  void Remove(const Callback& listener) {
    auto& listeners = Edit();
    const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (found != listeners.rend()) {
      listeners.erase(std::next(found).base());
    }
  }
  template <class Owner, class Call>
  void Remove(const Owner& owner, Call call) {
    Remove(Callback(owner, std::move(call)));
  }

  // Removes every listener of one owner: the way to remove lambdas.
  template <class Owner>
  void RemoveAll(const Owner& owner) {
    const auto& lifeline = *detail::LifelineOf(detail::Address(owner));
    std::erase_if(Edit(), [&](const Callback& each) { return each.IsOwnedBy(lifeline); });
  }

  void Clear() { _listeners.reset(); }

  bool HasListeners() const {
    return _listeners && std::any_of(_listeners->begin(), _listeners->end(),
                                     [](const Callback& each) { return bool(each); });
  }

  void operator()(Args... args) const {
    if (const auto snapshot = _listeners) {
      for (const auto& listener : *snapshot) {
        listener(args...);
      }
    }
  }

  // Empties the event and then raises it, so that listeners can subscribe anew.
  void RaiseOnce(Args... args) { std::exchange(*this, {})(args...); }

 private:
  using List = std::vector<Callback>;

  List& Edit() {
    if (_listeners.use_count() != 1) {
      _listeners = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
    }
    return *_listeners;
  }

  std::shared_ptr<List> _listeners;
};

}  // namespace kestrel
