#pragma once

#include <memory>
#include <unordered_map>

#include "kestrel/support/handle.h"

namespace kestrel {

// Lists a class's constructor arguments for the container: `using Inject = Needs<IFoo, IBar>;`.
// Each arrives as a shared pointer, except `Container`, which arrives as a Handle<Container>.
// A class without `Inject` is default-constructed.
template <class... Services>
struct Needs {};

// The dependency container. It creates bound classes on first use and holds them until it is freed.
// Binding an interface again replaces its binding; the earlier instance lives while it is held.
class Container final : public Listener {
 public:
  // One instance of Class, shared by every interface that is bound to Class this way.
  template <class Interface, class Class = Interface>
  void Bind() {
    Set(kTypeKey<Interface>, {&MakeSingle<Interface, Class>, nullptr});
  }

  // An instance of Class for this binding alone; also the way to replace one with a fresh one.
  template <class Interface, class Class = Interface>
  void Rebind() {
    Set(kTypeKey<Interface>, {&MakeOwn<Interface, Class>, nullptr});
  }

  template <class Interface>
  void BindInstance(std::type_identity_t<std::shared_ptr<Interface>> instance) {
    Set(kTypeKey<Interface>, {nullptr, std::move(instance)});
  }

  // Binds each interface to the instance that `source` holds.
  template <class... Interfaces>
  void CopyFrom(Container& source) {
    (BindInstance<Interfaces>(source.Resolve<Interfaces>()), ...);
  }

  template <class Interface>
  bool Has() const {
    return _bindings.contains(kTypeKey<Interface>);
  }

  // Throws when the interface is not bound, or needs itself.
  template <class Interface>
  std::shared_ptr<Interface> Resolve() {
    return std::static_pointer_cast<Interface>(Resolve(kTypeKey<Interface>));
  }

  // A new Class that the container does not keep. `extra` follows what it injects.
  template <class Class, class... Extra>
  std::shared_ptr<Class> Create(Extra&&... extra) {
    if constexpr (requires { typename Class::Inject; }) {
      return Construct<Class>(typename Class::Inject(), std::forward<Extra>(extra)...);
    } else {
      return std::make_shared<Class>(std::forward<Extra>(extra)...);
    }
  }

 private:
  struct Binding {
    std::shared_ptr<void> (*Make)(Container&);
    std::shared_ptr<void> Instance;
    bool IsBeingMade = false;
  };

  template <class Service>
  auto Supply() {
    if constexpr (std::is_same_v<Service, Container>) {
      return Handle<Container>(this);
    } else {
      return Resolve<Service>();
    }
  }

  template <class Class, class... Services, class... Extra>
  std::shared_ptr<Class> Construct(Needs<Services...>, Extra&&... extra) {
    // Braces resolve the arguments from left to right.
    return std::shared_ptr<Class>(new Class{Supply<Services>()..., std::forward<Extra>(extra)...});
  }

  template <class Interface, class Class>
  static std::shared_ptr<void> MakeOwn(Container& container) {
    return std::shared_ptr<Interface>(container.Create<Class>());
  }

  template <class Interface, class Class>
  static std::shared_ptr<void> MakeSingle(Container& container) {
    auto single = container.Single(kTypeKey<Class>, &MakeOwn<Class, Class>);
    return std::shared_ptr<Interface>(std::static_pointer_cast<Class>(std::move(single)));
  }

  void Set(TypeKey type, Binding binding);
  std::shared_ptr<void> Resolve(TypeKey type);
  std::shared_ptr<void> Single(TypeKey type, std::shared_ptr<void> (*make)(Container&));

  std::unordered_map<TypeKey, Binding> _bindings;
  std::unordered_map<TypeKey, std::shared_ptr<void>> _singles;
};

}  // namespace kestrel
