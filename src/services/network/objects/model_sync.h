#pragma once

#include <type_traits>
#include <vector>

#include "kestrel/scene/component.h"
#include "kestrel/support/delegate.h"
#include "kestrel/support/disposable.h"
#include "services/network/network_value.h"

namespace ringfall::services {

// One value of a state stream.
struct SyncHandler {
  // From two lambdas that are called only while `owner` lives: `T()`, and `void(T, double)`, which
  // also takes the sample's time stamp in seconds of NetworkClient::ServerTime.
  template <class Owner, class Getter, class Setter>
  SyncHandler(const Owner& owner, Getter get, Setter set)
      : GetMethodFunc(owner, [get](NetworkValue& value) { value = get(); }),
        SetValueMethod(owner, [set](const NetworkValue& value, double timestamp) {
          set(value.As<std::decay_t<std::invoke_result_t<Getter>>>(), timestamp);
        }) {}

  bool operator==(const SyncHandler&) const = default;

  Delegate<NetworkValue&> GetMethodFunc;
  Delegate<const NetworkValue&, double> SetValueMethod;
};

// The values that a player's object streams. Owner and copies must list the same, in one order.
class INetworkModelSync : public virtual IDisposable {
 public:
  virtual void AddHandler(const SyncHandler& handler) = 0;
  virtual void RemoveHanlder(const SyncHandler& handler) = 0;
};

// Streams once it is observed: see NetworkView::Observe.
class RelayModelSync final : public Component, public INetworkModelSync {
 public:
  void AddHandler(const SyncHandler& handler) override;
  void RemoveHanlder(const SyncHandler& handler) override;
  void Dispose() override { _handlers.clear(); }

  NetworkValues Write() const;
  // Applies nothing, and gives false, unless the values are of the number and types of Write's.
  bool Read(const NetworkValues& values, double timestamp) const;

 private:
  std::vector<SyncHandler> _handlers;
};

}  // namespace ringfall::services
