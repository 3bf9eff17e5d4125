/*
 * Sends the owner's yaw and observed values at a fixed period, and applies received samples and
 * calls on the other side. A received yaw is stored as a target that Update turns towards, so an
 * object that gets no samples keeps its own rotation. Sending and remote calls need Attach first
 * and stop with Detach.
 */
#include "services/network/objects/network_view.h"

#include "kestrel/scene/scene_object.h"
#include "services/network/objects/model_sync.h"
#include "services/network/relay_client.h"

namespace ringfall::services {
namespace {

// Per second. A copy has made most of a turn by the time the next sample comes.
constexpr float kTurnSharpness = 15;

}  // namespace

NetworkView& NetworkView::Of(SceneObject& object) {
  return object.GetOrAdd<NetworkView>();
}

void NetworkView::Observe(RelayModelSync& modelSync) {
  _observed = modelSync;
}

void NetworkView::RPC(const std::string& name, ERPCTargets targets, NetworkValues parameters) {
  using enum relay::EReceivers;
  if (_isAttached) {
    Relay().Call(Id(), name, std::move(parameters), targets == ERPCTargets::All ? All : Others);
  }
}

void NetworkView::Update(float deltaTime) {
  if (_targetYaw) {
    // The exponential makes the turn independent of the frame rate: over 0.1 s it covers 1 -
    // e^-1.5, about 78 percent, in however many frames.
    const float share = 1 - std::exp(-kTurnSharpness * deltaTime);
    Object().SetRotation(Euler(0, LerpAngle(Object().EulerAngles().y, *_targetYaw, share), 0));
  }
}

void NetworkView::LateUpdate(float deltaTime) {
  _untilNextSend -= deltaTime;
  if (_isAttached && _isMine && _untilNextSend <= 0) {
    // Carries an overshoot over: at -0.02 the next wait is 0.08 s. After a long stall the sum is
    // still negative and is raised to zero, so missed sends do not pile up.
    _untilNextSend = std::max(_untilNextSend + kSendPeriod, 0.f);
    NetworkValues values = _observed ? _observed->Write() : NetworkValues();
    Relay().SendState(Id(), {Object().EulerAngles().y, std::move(values)});
  }
}

void NetworkView::OnDestroy() {
  if (_isAttached) {
    Relay().DestroyObject(Id());
  }
}

void NetworkView::Attach(relay::ObjectId id, bool isMine) {
  _ownerNumber = id.Owner;
  _serial = id.Serial;
  _isMine = isMine;
  _isAttached = true;
}

relay::ObjectId NetworkView::Id() const {
  return {static_cast<relay::PlayerNumber>(_ownerNumber), _serial};
}

void NetworkView::ReceiveState(const relay::ObjectState& state, double timestamp) {
  // With nothing observed, a sample must carry no values. A refused sample leaves the target yaw
  // as it was.
  if (_observed ? _observed->Read(state.Items, timestamp) : state.Items.empty()) {
    _targetYaw = Repeat(state.Yaw, 360);
  }
}

void NetworkView::ReceiveCall(const std::string& name, const NetworkValues& parameters,
                              double timestamp) {
  if (const auto method = _methods.find(name); method != _methods.end()) {
    method->second(parameters, {_ownerNumber, _isMine, timestamp});
  }
}

}  // namespace ringfall::services
