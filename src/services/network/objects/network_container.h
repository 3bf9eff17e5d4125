#pragma once

#include <string>

#include "kestrel/support/handle.h"
#include "services/network/network_value.h"

namespace ringfall::services {

class INetworkModelSync;
class INetworkProperties;

// `All` includes the caller, whose copy comes back through the server.
enum class ERPCTargets { All, Others };

class INetworkRPCController {
 public:
  virtual ~INetworkRPCController() = default;

  // Calls the method of that name on the same network object on the chosen clients.
  virtual void RPC(const std::string& rpcName, ERPCTargets targets, NetworkValues parameters) = 0;
};

// A player's network identity, and the components on its network object. The handles test false
// in the hub, and once the object is gone.
class INetworkContainer {
 public:
  virtual ~INetworkContainer() = default;

  virtual bool IsLocal() const = 0;
  // The owner's player number.
  virtual int NetworkdId() const = 0;
  virtual Handle<INetworkModelSync> NetworkModelSync() const = 0;
  virtual Handle<INetworkRPCController> NetworkRpcController() const = 0;
  virtual Handle<INetworkProperties> NetworkPlayerProperties() const = 0;

  virtual void SetNetworkId(int id) = 0;
  virtual void SetNetworkModelSync(Handle<INetworkModelSync> modelSync) = 0;
  virtual void SetNetworkRpcController(Handle<INetworkRPCController> networkRpcController) = 0;
  virtual void SetNetworkPlayerProperties(Handle<INetworkProperties> networkPlayerProperties) = 0;
};

}  // namespace ringfall::services
