#pragma once

#include <optional>
#include <vector>

#include "kestrel/scene/routine.h"
#include "kestrel/support/delegate.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/ordered_map.h"
#include "services/network/cloud_region_code.h"

namespace ringfall::services {

class RelayService;

// Milliseconds by region, lowest first, without the regions that did not answer. Empty (not an
// empty table) when the list of regions did not arrive in time.
template <class TRegion>
using Pings = std::optional<OrderedMap<TRegion, int>>;
using RegionPings = Pings<CloudRegionCode>;

template <class TRegion>
class INetworkPingProvider : public virtual IDisposable {
 public:
  // `timeOut` is the seconds to wait for the list of regions. Every measurement that is still
  // running reports to the callback given last.
  virtual void GetPings(std::vector<TRegion> regions,
                        Delegate<const Pings<TRegion>&> getPingCallbacks, float timeOut) = 0;
  // To the server that the client is connected to, in milliseconds.
  virtual int GetPing() const = 0;
};

class RelayPingProvider final : public INetworkPingProvider<CloudRegionCode>, public Listener {
 public:
  explicit RelayPingProvider(RelayService& host);

  void GetPings(std::vector<CloudRegionCode> regions, Delegate<const RegionPings&> getPingCallbacks,
                float timeOut) override;
  int GetPing() const override;
  void Dispose() override;

 private:
  Routine GetPingServers(std::vector<CloudRegionCode> regions, float timeOut);

  Handle<RelayService> _host;
  Delegate<const RegionPings&> _getPingCallbacks;
  RoutineHandle _lastRoutine;
};

}  // namespace ringfall::services
