#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "kestrel/scene/component.h"
#include "kestrel/support/delegate.h"
#include "services/network/objects/network_container.h"

namespace relay {
struct ObjectId;
struct ObjectState;
}  // namespace relay

namespace ringfall::services {

class RelayModelSync;

struct NetworkMessageInfo {
  // Always the object's owner: the server takes calls from nobody else.
  int SenderNumber = 0;
  bool SenderIsLocal = false;
  // Seconds of NetworkClient::ServerTime.
  double Timestamp = 0;
};

// Ties a scene object to its copies on the other clients. The owner's streams the object's yaw and
// the observed values; the copies turn to that yaw by themselves. On a plain local object it has
// no owner and sends nothing.
class NetworkView final : public Component {
 public:
  static constexpr float kSendPeriod = 0.1f;

  // Adds one to an object that has none.
  static NetworkView& Of(SceneObject& object);

  // 0 on a plain local object.
  int OwnerNumber() const { return _ownerNumber; }
  bool IsMine() const { return _isMine; }

  void Observe(RelayModelSync& modelSync);
  // The owner's next state goes this frame, not at the end of the period.
  void SendSoon() { _untilNextSend = 0; }

  // Does nothing unless the object is this client's.
  void RPC(const std::string& name, ERPCTargets targets, NetworkValues parameters);
  // The method takes the call's parameters and then a NetworkMessageInfo. A call whose parameters
  // differ in number or type is dropped.
  template <class Receiver, class... Parameters>
  void AddRpcMethod(const std::string& name, Receiver* receiver,
                    void (Receiver::*method)(Parameters...)) {
    _methods[name] = {receiver, [=](const NetworkValues& values, const NetworkMessageInfo& info) {
                        Invoke(receiver, method, values, info,
                               std::make_index_sequence<sizeof...(Parameters) - 1>());
                      }};
  }

  void Update(float deltaTime) override;
  void LateUpdate(float deltaTime) override;
  void OnDestroy() override;

 private:
  friend class NetworkObjects;

  template <class Receiver, class... Parameters, size_t... I>
  static void Invoke(Receiver* receiver, void (Receiver::*method)(Parameters...),
                     const NetworkValues& values, const NetworkMessageInfo& info,
                     std::index_sequence<I...>) {
    using Types [[maybe_unused]] = std::tuple<std::decay_t<Parameters>...>;
    if (values.size() == sizeof...(I) &&
        (values[I].template TryAs<std::tuple_element_t<I, Types>>() && ...)) {
      (receiver->*method)(values[I].template As<std::tuple_element_t<I, Types>>()..., info);
    }
  }

  void Attach(relay::ObjectId id, bool isMine);
  // From here on the object is a plain one that is about to go.
  void Detach() { _isAttached = false; }
  relay::ObjectId Id() const;
  void ReceiveState(const relay::ObjectState& state, double timestamp);
  void ReceiveCall(const std::string& name, const NetworkValues& parameters, double timestamp);

  int _ownerNumber = 0;
  uint16_t _serial = 0;
  bool _isMine = true;
  bool _isAttached = false;
  float _untilNextSend = 0;
  std::optional<float> _targetYaw;
  Handle<RelayModelSync> _observed;
  std::map<std::string, Delegate<const NetworkValues&, const NetworkMessageInfo&>> _methods;
};

}  // namespace ringfall::services
