/*
 * Measures the round trip to the wanted regions in a routine on the host: it waits for the
 * client's list of regions, probes the matching ones one after another, and hands the sorted
 * result to the stored callback. The ping of the current connection is read directly, without a
 * routine.
 */
#include "services/network/connection/ping_provider.h"

#include "kestrel/scene/time.h"
#include "services/network/network_client.h"
#include "services/network/relay_client.h"
#include "services/network/relay_service.h"

namespace ringfall::services {
namespace {

constexpr float kSecondsPerRegion = 1;

}  // namespace

RelayPingProvider::RelayPingProvider(RelayService& host) : _host(host) {}

void RelayPingProvider::GetPings(std::vector<CloudRegionCode> regions,
                                 Delegate<const RegionPings&> getPingCallbacks, float timeOut) {
  _getPingCallbacks = std::move(getPingCallbacks);
  _lastRoutine = _host->StartRoutine(GetPingServers(std::move(regions), timeOut));
}

int RelayPingProvider::GetPing() const {
  return NetworkClient::Ping();
}

void RelayPingProvider::Dispose() {
  _getPingCallbacks = nullptr;
  _lastRoutine.Stop();
}

Routine RelayPingProvider::GetPingServers(std::vector<CloudRegionCode> regions, float timeOut) {
  // A list that is already there costs no wait.
  for (float waited = 0; Relay().Regions().empty();) {
    waited += Time::Delta();
    if (waited >= timeOut) {
      _getPingCallbacks(std::nullopt);
      co_return;
    }
    co_await NextFrame();
  }

  OrderedMap<CloudRegionCode, int> pings;
  // A copy, because the loop below suspends between frames and must not depend on the client's own
  // list staying as it is.
  const std::vector<relay::Region> listed = Relay().Regions();
  for (const relay::Region& region : listed) {
    const auto code = EnumFromName<CloudRegionCode>(region.Code);
    if (!code || std::ranges::find(regions, *code) == regions.end()) {
      continue;
    }
    relay::PingProbe probe = Relay().Probe(region);
    // Each region gets about a second, so six silent ones take about six seconds, on top of
    // timeOut.
    for (float budget = kSecondsPerRegion; !probe.Poll() && budget > 0; budget -= Time::Delta()) {
      co_await NextFrame();
    }
    if (const auto roundTrip = probe.RoundTrip()) {
      pings[*code] = static_cast<int>(roundTrip->count());
    }
  }
  // AutoConnector takes the first entry as the nearest: eu 40, asia 95, us 120 gives eu.
  std::ranges::stable_sort(pings, {}, &OrderedMap<CloudRegionCode, int>::Entry::second);
  _getPingCallbacks(std::move(pings));
}

}  // namespace ringfall::services
