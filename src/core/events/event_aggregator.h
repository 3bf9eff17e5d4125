#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kestrel/support/disposable.h"

namespace ringfall::core {

// What every ISubscriber is, whatever its event.
class IAnySubscriber {
 public:
  virtual ~IAnySubscriber() = default;
};

template <class TEvent>
class ISubscriber : public virtual IAnySubscriber {
 public:
  virtual void OnEvent(const TEvent& eventData) = 0;
};

class IPublisher {
 public:
  virtual ~IPublisher() = default;

  // To each ISubscriber<TEvent>, in the order in which they subscribed.
  template <class TEvent>
  void Publish(const TEvent& eventToPublish) {
    ForEachSubscriber([&](IAnySubscriber& any) {
      if (auto* subscriber = dynamic_cast<ISubscriber<TEvent>*>(&any)) {
        subscriber->OnEvent(eventToPublish);
      }
    });
  }

 private:
  virtual void ForEachSubscriber(const std::function<void(IAnySubscriber&)>& visit) = 0;
};

class IEventAggregator : public IPublisher, public virtual IDisposable {
 public:
  // For every kind of event that it implements ISubscriber of. It leaves by being freed.
  virtual void Subscribe(std::weak_ptr<IAnySubscriber> subscriber) = 0;
};

class EventAggregator final : public IEventAggregator {
 public:
  void Subscribe(std::weak_ptr<IAnySubscriber> subscriber) override {
    _subscribers.push_back(std::move(subscriber));
  }
  void Dispose() override { _subscribers.clear(); }

 private:
  void ForEachSubscriber(const std::function<void(IAnySubscriber&)>& visit) override;

  std::vector<std::weak_ptr<IAnySubscriber>> _subscribers;
};

}  // namespace ringfall::core
