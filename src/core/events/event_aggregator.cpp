#include "core/events/event_aggregator.h"

namespace ringfall::core {

// Walks a copy, since a subscriber may subscribe others.
void EventAggregator::ForEachSubscriber(const std::function<void(IAnySubscriber&)>& visit) {
  for (const auto& reference : std::vector(_subscribers)) {
    if (const auto subscriber = reference.lock()) {
      visit(*subscriber);
    }
  }
  std::erase_if(_subscribers, [](const auto& reference) { return reference.expired(); });
}

}  // namespace ringfall::core
