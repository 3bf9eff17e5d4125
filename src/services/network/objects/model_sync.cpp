/*
 * Keeps an ordered list of getter and setter pairs and turns it into the flat value list of one
 * sample and back. A value finds its setter by position alone, so nothing but the order of the
 * AddHandler calls links the two ends.
 */
#include "services/network/objects/model_sync.h"

#include <algorithm>

namespace ringfall::services {

void RelayModelSync::AddHandler(const SyncHandler& handler) {
  if (std::ranges::find(_handlers, handler) == _handlers.end()) {
    _handlers.push_back(handler);
  }
}

void RelayModelSync::RemoveHanlder(const SyncHandler& handler) {
  std::erase(_handlers, handler);
}

NetworkValues RelayModelSync::Write() const {
  NetworkValues values(_handlers.size());
  for (size_t i = 0; i < _handlers.size(); ++i) {
    _handlers[i].GetMethodFunc(values[i]);
  }
  return values;
}

bool RelayModelSync::Read(const NetworkValues& values, double timestamp) const {
  // Runs the getters here too, just to learn the expected types, so a getter has to work on a copy
  // as well as on the owner.
  if (!std::ranges::equal(values, Write(), &NetworkValue::HasTypeOf)) {
    return false;
  }
  // A setter may dispose the player, which empties the list.
  for (size_t i = 0; i < std::min(_handlers.size(), values.size()); ++i) {
    _handlers[i].SetValueMethod(values[i], timestamp);
  }
  return true;
}

}  // namespace ringfall::services
