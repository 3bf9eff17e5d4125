/*
 * Keeps five counters and, once network properties are attached, mirrors each of them in both
 * directions. A setter stores the value, raises OnChange and publishes; a change of the property
 * comes back through Follow, which stores it silently.
 */
#include "game/characters/statistics/statistic_container.h"

#include "kestrel/support/error.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::game {

void StatisticContainer::SetNetworkPlayerProperties(
    Handle<services::INetworkProperties> networkPlayerProperties) {
  if (!networkPlayerProperties) {
    throw Error("Error. Value cannot be null: networkPlayerProperties");
  }
  _properties = std::move(networkPlayerProperties);
  for (Counter* counter : Counters()) {
    // The delegate is kept in the counter because Dispose needs the same one to unsubscribe.
    counter->Follower = {this, [this, counter] { Follow(*counter); }};
    _properties->SubscribeChangeProperty(counter->Key, counter->Follower);
  }
}

void StatisticContainer::Dispose() {
  OnChange.Clear();
  if (_properties) {
    for (const Counter* counter : Counters()) {
      _properties->UnSubscribeChangeProperty(counter->Key, counter->Follower);
    }
  }
}

std::array<StatisticContainer::Counter*, 5> StatisticContainer::Counters() {
  return {&_kills, &_deaths, &_assists, &_internalDanger, &_publicDanger};
}

void StatisticContainer::Set(Counter& counter, int value) {
  counter.Value = value;
  OnChange();
  if (_properties) {
    // Sends the stored value, not the argument: if an OnChange handler sets 4 while 3 is being
    // set, both calls publish 4.
    _properties->SetProperty(counter.Key, counter.Value);
  }
}

void StatisticContainer::Follow(Counter& counter) const {
  // A property that is not there leaves the counter as it was.
  counter.Value = _properties->GetProperty(counter.Key).Or(counter.Value);
}

}  // namespace ringfall::game
