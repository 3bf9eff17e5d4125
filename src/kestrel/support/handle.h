#pragma once

#include <concepts>
#include <memory>

#include "kestrel/support/type_name.h"

namespace kestrel {

class Listener;

// Outlives its owner, to tell handles, delegates and routines that the owner is gone.
class Lifeline {
 public:
  explicit Lifeline(Listener& owner) : _owner(&owner) {}

  bool IsAlive() const { return _owner != nullptr; }
  // Null once the owner is gone or going. While held, a shared owner cannot be freed.
  std::shared_ptr<Listener> Pin() const;

 private:
  friend class Listener;
  Listener* _owner;
};

// Base of everything that is pointed at weakly: scene objects, components, and logic objects that
// listen, are updated or run routines. Classes derive from it once; interfaces never do.
// It works from the first line of a constructor.
class Listener : public std::enable_shared_from_this<Listener> {
 public:
  Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  virtual ~Listener();

  const std::shared_ptr<Lifeline>& GetLifeline() const { return _lifeline; }

 protected:
  // Turns every handle false ahead of the destructor.
  void CutLifeline() { _lifeline->_owner = nullptr; }

 private:
  std::shared_ptr<Lifeline> _lifeline;
};

namespace detail {
[[noreturn]] void ThrowMissing(std::string_view type);
[[noreturn]] void ThrowNotListener(std::string_view type);

template <class T>
const Listener& AsListener(const T& object) {
  if constexpr (std::derived_from<T, Listener>) {
    return object;
  } else {
    const auto* listener = dynamic_cast<const Listener*>(&object);
    if (listener == nullptr) {
      ThrowNotListener(TypeName<T>());
    }
    return *listener;
  }
}
}  // namespace detail

// A weak pointer to a Listener, or to an interface of one. It tests false when empty or once the
// target is destroyed, and throws if used then. T may be incomplete where a handle is only held.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target) : _target(target) {
    if (target != nullptr) {
      _lifeline = detail::AsListener(*target).GetLifeline();
    }
  }

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(const std::shared_ptr<U>& target)
      : Handle(target.get()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
      : _target(other.Get()), _lifeline(other._lifeline) {}

  explicit operator bool() const { return _lifeline && _lifeline->IsAlive(); }
  // Null when the handle tests false.
  T* Get() const { return *this ? _target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) {
      detail::ThrowMissing(TypeName<T>());
    }
    return _target;
  }

  // Like Get, and keeps a logic object in memory while the result is held. Scene objects and
  // components cannot be kept this way: their scene owns them.
  std::shared_ptr<T> Lock() const {
    auto owner = _lifeline ? _lifeline->Pin() : nullptr;
    return owner ? std::shared_ptr<T>(std::move(owner), _target) : nullptr;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Handle;

  T* _target = nullptr;
  std::shared_ptr<Lifeline> _lifeline;
};

template <class T>
Handle(T*) -> Handle<T>;
template <class T>
Handle(const std::shared_ptr<T>&) -> Handle<T>;

// The shared pointer that owns a logic object: `Shared(this)`. Not for use in a constructor.
template <class T>
std::shared_ptr<T> Shared(T* object) {
  return std::shared_ptr<T>(detail::AsListener(*object).shared_from_this(), object);
}

}  // namespace kestrel
