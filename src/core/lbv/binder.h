#pragma once

#include <any>

#include "kestrel/support/disposable.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/event.h"
#include "kestrel/support/math.h"

// A feature's logic and its view never hold each other. Each gets one binder of a pair, and what
// one side sends under a value of the feature's enum reaches the other side's listener for that
// value.
namespace ringfall::core {

enum class EBinderChannel { Object, Vector2, Vector3 };

// What a binder does, whatever its enum.
class BinderSide : public virtual IDisposable {
 public:
  struct Tables;
  using UnitNamer = std::string (*)(int);

  // The listener tables for a new pair.
  static std::shared_ptr<Tables> MakeTables();

  BinderSide(std::shared_ptr<Tables> tables, bool isView, UnitNamer nameOf);

  // Ends the pair: both sides' listeners are dropped.
  void Dispose() override;

  Event<> OnDispose;

 protected:
  using Receiver = Delegate<const std::any&>;

  void Register(EBinderChannel channel, int unit, Receiver receiver);
  void Deliver(EBinderChannel channel, int unit, const std::any& payload) const;

  // The type that a listener's parameter asks for; void when it has none.
  template <class Result, class Class, class Payload, bool kNoexcept>
  static std::decay_t<Payload> PayloadOf(Result (Class::*)(Payload) noexcept(kNoexcept));
  template <class Result, class Class, class Payload, bool kNoexcept>
  static std::decay_t<Payload> PayloadOf(Result (Class::*)(Payload) const noexcept(kNoexcept));
  template <class Lambda>
  static auto PayloadOf(const Lambda&) -> decltype(PayloadOf(&Lambda::operator()));

  template <class Owner, class Call>
  static Receiver Receive(const Owner& owner, Call call) {
    auto* address = kestrel::detail::Address(owner);
    return {address, [address, call](const std::any& payload) mutable {
              if constexpr (requires { PayloadOf(call); }) {
                auto value = Unbox<decltype(PayloadOf(call))>(payload);
                kestrel::detail::CallOn(address, call, value);
              } else {
                kestrel::detail::CallOn(address, call);
              }
            }};
  }

 private:
  template <class T>
  static const T& Unbox(const std::any& payload) {
    if constexpr (std::is_same_v<T, std::any>) {
      return payload;
    } else {
      const T* value = std::any_cast<T>(&payload);
      if (value == nullptr) {
        ThrowWrongPayload(TypeName<T>());
      }
      return *value;
    }
  }
  [[noreturn]] static void ThrowWrongPayload(std::string_view expected);

  std::shared_ptr<Tables> _tables;
  bool _isView;
  UnitNamer _nameOf;
};

// A listener is an owner with a method or lambda, as for a Delegate. Its one parameter, if it has
// any, must have exactly the type that the other side sends; text always travels as std::string.
template <class Unit>
class IBinder : public BinderSide {
 public:
  using BinderSide::BinderSide;

  // Replaces an earlier listener of the unit.
  template <class Owner, class Call>
  void AddListenerObject(Unit unit, const Owner& owner, Call call) {
    Register(EBinderChannel::Object, static_cast<int>(unit), Receive(owner, call));
  }
  // These two throw when the unit has a listener already.
  template <class Owner, class Call>
  void AddListenerVector2(Unit unit, const Owner& owner, Call call) {
    Register(EBinderChannel::Vector2, static_cast<int>(unit), Receive(owner, call));
  }
  template <class Owner, class Call>
  void AddListenerVector3(Unit unit, const Owner& owner, Call call) {
    Register(EBinderChannel::Vector3, static_cast<int>(unit), Receive(owner, call));
  }

  // Calls the other side's listener at once, or warns that there is none.
  void InvokeEvent(Unit unit) const { Deliver(EBinderChannel::Object, static_cast<int>(unit), {}); }
  template <class Payload>
  void InvokeEvent(Unit unit, Payload payload) const {
    constexpr auto kChannel = std::is_same_v<Payload, Vec2>   ? EBinderChannel::Vector2
                              : std::is_same_v<Payload, Vec3> ? EBinderChannel::Vector3
                                                              : EBinderChannel::Object;
    constexpr bool kIsText = std::is_convertible_v<Payload, std::string_view>;
    using Boxed = std::conditional_t<kIsText, std::string, Payload>;
    Deliver(kChannel, static_cast<int>(unit), Boxed(std::move(payload)));
  }
};

template <class Unit>
class Binder final : public IBinder<Unit> {
 public:
  Binder(std::shared_ptr<BinderSide::Tables> tables, bool isView)
      : IBinder<Unit>(std::move(tables), isView,
                      [](int unit) { return EnumName(static_cast<Unit>(unit)); }) {}
};

// How each side holds its binder. Using it before binding throws.
template <class Unit>
class BinderRef {
 public:
  BinderRef() = default;
  BinderRef(std::shared_ptr<IBinder<Unit>> binder) : _binder(std::move(binder)) {}

  explicit operator bool() const { return _binder != nullptr; }
  IBinder<Unit>* operator->() const {
    if (!_binder) {
      kestrel::detail::ThrowMissing(TypeName<IBinder<Unit>>());
    }
    return _binder.get();
  }

 private:
  std::shared_ptr<IBinder<Unit>> _binder;
};

template <class Unit>
class ILogic {
 public:
  using LogicUnit = Unit;

  virtual ~ILogic() = default;
  // Keeps the binder and registers the listeners. The view's are in place by now.
  virtual void BinderInitialize(BinderRef<Unit> binder) = 0;
};

template <class Unit>
class IView {
 public:
  virtual ~IView() = default;
  virtual void BinderInitialize(BinderRef<Unit> binder) = 0;
};

[[noreturn]] void ThrowMissingView(std::string_view unitType);

template <class Unit>
class BinderCreator {
 public:
  BinderCreator(ILogic<Unit>& logic, IView<Unit>* view) {
    if (view == nullptr) {
      ThrowMissingView(TypeName<Unit>());
    }
    const auto tables = BinderSide::MakeTables();
    ViewBinder = BinderRef<Unit>(std::make_shared<Binder<Unit>>(tables, true));
    LogicBinder = BinderRef<Unit>(std::make_shared<Binder<Unit>>(tables, false));
    view->BinderInitialize(ViewBinder);
    logic.BinderInitialize(LogicBinder);
  }

  BinderRef<Unit> ViewBinder;
  BinderRef<Unit> LogicBinder;
};

struct BinderExtension {
  // `logic` is a pointer of any kind; `view` is a handle, pointer or reference. Neither is kept
  // alive by the pair. Name the enum, as in Bind<EFooLogicUnit>(…), when the logic has several.
  template <class Unit, class Logic, class ViewReference>
  requires std::is_enum_v<Unit>
  static void Bind(const Logic& logic, ViewReference&& view) {
    BinderCreator<Unit>(*logic, Handle<IView<Unit>>(view).Get());
  }
  template <class Logic, class ViewReference>
  static void Bind(const Logic& logic, ViewReference&& view) {
    Bind<typename std::remove_cvref_t<decltype(*logic)>::LogicUnit>(logic, view);
  }
};

}  // namespace ringfall::core
