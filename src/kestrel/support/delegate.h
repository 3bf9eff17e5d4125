#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <utility>

#include "kestrel/support/handle.h"

namespace kestrel {

namespace detail {
template <class T>
T* Address(T* owner) {
  return owner;
}
template <class T>
T* Address(const std::shared_ptr<T>& owner) {
  return owner.get();
}
template <class T>
T* Address(const Handle<T>& owner) {
  return owner.operator->();
}

// The owner's lifeline; throws when there is no owner.
template <class T>
const std::shared_ptr<Lifeline>& LifelineOf(T* owner) {
  if (owner == nullptr) {
    ThrowMissing(TypeName<T>());
  }
  return AsListener(*owner).GetLifeline();
}

// Tells one method, or one lambda expression, from another.
using CallKey = std::array<std::uintptr_t, 2>;

template <class Call>
CallKey KeyOf(const Call& call) {
  static char lambdaTag;
  CallKey key{reinterpret_cast<std::uintptr_t>(&lambdaTag), 0};
  if constexpr (std::is_member_function_pointer_v<Call> || std::is_pointer_v<Call>) {
    std::memcpy(key.data(), &call, sizeof call);
  }
  return key;
}

template <class Owner, class Call, class... Args>
void CallOn(Owner* owner, Call& call, Args&... args) {
  if constexpr (std::is_invocable_v<Call&, Args&...>) {
    call(args...);
  } else if constexpr (!std::is_member_function_pointer_v<Call>) {
    call();
  } else if constexpr (std::is_invocable_v<Call&, Owner*, Args&...>) {
    (owner->*call)(args...);
  } else {
    (owner->*call)();
  }
}
}  // namespace detail

// A callback that does nothing once its owner is gone, and keeps the owner in memory while it runs.
//
//   Delegate<bool> onJoined{this, &Lobby::Joined};
//   connector.Connect({this, [this, mode] { Start(mode); }});
//
// The owner is a pointer, shared pointer or handle to a Listener. The method or lambda takes all
// the arguments or none. Calling an empty delegate does nothing.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class Owner, class Call>
  Delegate(const Owner& owner, Call call) {
    auto* address = detail::Address(owner);
    const auto key = detail::KeyOf(call);
    Assign(detail::LifelineOf(address), key,
           [address, call = std::move(call)](Args... args) mutable {
             detail::CallOn(address, call, args...);
           });
  }

  // For a lambda that captures only what it owns, or what is certain to outlive the delegate.
  static Delegate Unowned(std::function<void(Args...)> call) {
    Delegate delegate;
    delegate.Assign(nullptr, {}, std::move(call));
    return delegate;
  }

  explicit operator bool() const {
    return _target && (!_target->Owner || _target->Owner->IsAlive());
  }

  void operator()(Args... args) const {
    // The call may overwrite or free this delegate.
    const auto target = _target;
    if (!target) {
      return;
    }
    const auto pin = target->Owner ? target->Owner->Pin() : nullptr;
    if (pin || !target->Owner) {
      target->Call(args...);
    }
  }

  // Empties the delegate and then calls it, so that the callback can store a new one.
  void CallOnce(Args... args) { std::exchange(*this, {})(args...); }

  bool IsOwnedBy(const Lifeline& owner) const { return _target && _target->Owner.get() == &owner; }

  // Equal by owner and method; unowned delegates equal only their copies.
  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a._target == b._target ||
           (a._target && b._target && a._target->Owner && a._target->Owner == b._target->Owner &&
            a._target->Key == b._target->Key);
  }

 private:
  struct Target {
    std::shared_ptr<Lifeline> Owner;
    detail::CallKey Key;
    std::function<void(Args...)> Call;
  };

  void Assign(std::shared_ptr<Lifeline> owner, detail::CallKey key,
              std::function<void(Args...)> call) {
    _target = std::make_shared<Target>(std::move(owner), key, std::move(call));
  }

  std::shared_ptr<Target> _target;
};

}  // namespace kestrel
