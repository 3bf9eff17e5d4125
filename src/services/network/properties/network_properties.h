#pragma once

#include <map>
#include <string>
#include <vector>

#include "kestrel/support/delegate.h"
#include "kestrel/support/disposable.h"
#include "services/network/network_value.h"

namespace ringfall::services {

// State that everybody in a room shares and that late joiners find: the room's set (bound for the
// whole run) or one player's. Outside a room nothing is written and everything reads null.
class INetworkProperties : public virtual IDisposable {
 public:
  virtual bool LocalPlayerIsMaster() const = 0;
  // Null clears the key. Its subscribers on this client run before the call returns.
  virtual void SetProperty(const std::string& propName, NetworkValue value) = 0;
  virtual NetworkValue GetProperty(const std::string& propName) const = 0;
  // Then calls every subscriber of the key once, the earlier ones too.
  virtual void SubscribeChangeProperty(const std::string& propName, Delegate<> onChange) = 0;
  virtual void UnSubscribeChangeProperty(const std::string& propName,
                                         const Delegate<>& onChange) = 0;
  virtual void ClearProperties() = 0;
};

// The subscriptions, which are the same for both kinds of set.
class RelayProperties : public INetworkProperties {
 public:
  bool LocalPlayerIsMaster() const override;
  void SubscribeChangeProperty(const std::string& propName, Delegate<> onChange) override;
  void UnSubscribeChangeProperty(const std::string& propName, const Delegate<>& onChange) override;
  void Dispose() override { _onChangePropertySubscribes.clear(); }

 protected:
  void NotifyChanges(const relay::Properties& changes);

 private:
  void ChangeInvokator(const std::string& propName);

  std::map<std::string, std::vector<Delegate<>>> _onChangePropertySubscribes;
};

class RelayRoomProperties final : public RelayProperties, public Listener {
 public:
  RelayRoomProperties();

  void SetProperty(const std::string& propName, NetworkValue value) override;
  NetworkValue GetProperty(const std::string& propName) const override;
  // Leaves the master's keys alone unless this client is the master.
  void ClearProperties() override;
};

}  // namespace ringfall::services
