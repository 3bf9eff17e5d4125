/*
 * Holds what other code needs to reach one character over the network: whether it is local, its
 * id, and handles to its sync, remote calls and properties.
 */
#pragma once

#include "services/network/objects/network_container.h"

namespace ringfall::game {

class NetworkContainer final : public services::INetworkContainer {
 public:
  explicit NetworkContainer(bool isLocal) : _isLocal(isLocal) {}

  bool IsLocal() const override { return _isLocal; }
  int NetworkdId() const override { return _id; }
  Handle<services::INetworkModelSync> NetworkModelSync() const override { return _modelSync; }
  Handle<services::INetworkRPCController> NetworkRpcController() const override { return _rpc; }
  Handle<services::INetworkProperties> NetworkPlayerProperties() const override {
    return _properties;
  }

  void SetNetworkId(int id) override { _id = id; }
  void SetNetworkModelSync(Handle<services::INetworkModelSync> modelSync) override {
    _modelSync = std::move(modelSync);
  }
  void SetNetworkRpcController(Handle<services::INetworkRPCController> rpcController) override {
    _rpc = std::move(rpcController);
  }
  void SetNetworkPlayerProperties(Handle<services::INetworkProperties> properties) override {
    _properties = std::move(properties);
  }

 private:
  bool _isLocal;
  // Stays 0 until SetNetworkId is called, so an early reader gets 0 and no error.
  int _id = 0;
  // These three start empty and are filled by the setters, so a reader must wait for that.
  Handle<services::INetworkModelSync> _modelSync;
  Handle<services::INetworkRPCController> _rpc;
  Handle<services::INetworkProperties> _properties;
};

}  // namespace ringfall::game
