/*
 * Declares a score that works alone or tied to network properties. Readers take the values held
 * locally, so they need no network; the setters all go through one private method that stores,
 * notifies and publishes. Since the values can also change from the network without OnChange, a
 * reader that must show those changes has to read the values again.
 */
#pragma once

#include <memory>

#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"

namespace ringfall::services {
class INetworkProperties;
}

namespace ringfall::game {

// A character's score in this match, and its owner's two ratings.
class IStatisticContainer : public virtual IDisposable {
 public:
  virtual int Kills() const = 0;
  virtual int Deaths() const = 0;
  virtual int Assists() const = 0;
  virtual int InternalDanger() const = 0;
  virtual int PublicDanger() const = 0;

  virtual void SetKills(int kills) = 0;
  virtual void SetDeaths(int deaths) = 0;
  virtual void SetAssists(int assists) = 0;
  virtual void SetInternalDanger(int internalDanger) = 0;
  virtual void SetPublicDanger(int publicDanger) = 0;

  // From now on the setters publish to these properties, and the values follow them.
  virtual void SetNetworkPlayerProperties(
      Handle<services::INetworkProperties> networkPlayerProperties) = 0;

  // Raised by the setters only.
  Event<> OnChange;
};

class StatisticContainer final : public IStatisticContainer, public Listener {
 public:
  // The keys are the property names that clients share, so clients with different names would not
  // see each other's values.
  static constexpr const char* KillsKey = "kills";
  static constexpr const char* DeathsKey = "deaths";
  static constexpr const char* AssistsKey = "assists";
  static constexpr const char* InternalDangerKey = "internalDanger";
  static constexpr const char* PublicDangerKey = "publicDanger";

  int Kills() const override { return _kills.Value; }
  int Deaths() const override { return _deaths.Value; }
  int Assists() const override { return _assists.Value; }
  int InternalDanger() const override { return _internalDanger.Value; }
  int PublicDanger() const override { return _publicDanger.Value; }

  void SetKills(int kills) override { Set(_kills, kills); }
  void SetDeaths(int deaths) override { Set(_deaths, deaths); }
  void SetAssists(int assists) override { Set(_assists, assists); }
  void SetInternalDanger(int internalDanger) override { Set(_internalDanger, internalDanger); }
  void SetPublicDanger(int publicDanger) override { Set(_publicDanger, publicDanger); }
  void SetNetworkPlayerProperties(
      Handle<services::INetworkProperties> networkPlayerProperties) override;
  void Dispose() override;

 private:
  // Joins a value to its property name and to the delegate subscribed under that name. The
  // delegate captures the counter's address, so a counter must stay in place while it is
  // subscribed.
  struct Counter {
    const char* Key;
    int Value = 0;
    Delegate<> Follower;
  };

  // Lists the counters for subscribing and unsubscribing. A new counter has to be added here, and
  // the array size raised, or it would publish without following.
  std::array<Counter*, 5> Counters();
  void Set(Counter& counter, int value);
  void Follow(Counter& counter) const;

  Counter _kills{KillsKey};
  Counter _deaths{DeathsKey};
  Counter _assists{AssistsKey};
  Counter _internalDanger{InternalDangerKey};
  Counter _publicDanger{PublicDangerKey};
  // Empty until SetNetworkPlayerProperties, and tested before use in the setters and in Dispose,
  // so a container without a network still counts.
  Handle<services::INetworkProperties> _properties;
};

}  // namespace ringfall::game
