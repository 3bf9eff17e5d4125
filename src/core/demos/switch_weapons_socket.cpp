/*
 * Polls two animator flags in each update and moves a single weapon instance between two sockets
 * to match. Start must run first, since Update uses the animator and the instance that it stores.
 * Death is tested before the armed flag and wins over it.
 */
#include "core/demos/switch_weapons_socket.h"

#include "kestrel/animation/animator.h"

namespace ringfall::core {

namespace {
constexpr const char* kArmed = "ArmedRifle";
constexpr const char* kDeath = "Death";
}  // namespace

void SwitchWeaponsSocket::Start() {
  _anim = Object().Require<Animator>();
  Gun = Weapons->Instantiate(&*WBackSocket);
}

void SwitchWeaponsSocket::Update(float) {
  DebugHand = _anim->GetBool(kArmed);
  if (_anim->GetBool(kDeath)) {
    _anim->SetBool(kArmed, false);
    WHandSocket->SetActive(false);
    WBackSocket->SetActive(false);
  } else if (DebugHand) {
    ShowIn(*WHandSocket, *WBackSocket);
  } else {
    ShowIn(*WBackSocket, *WHandSocket);
  }
}

void SwitchWeaponsSocket::ShowIn(SceneObject& socket, SceneObject& other) const {
  socket.SetActive(true);
  other.SetActive(false);
  // Reparents only on a change, so the local pose is reset once per switch and not in each update.
  if (Gun->Parent() != &socket) {
    Gun->SetParent(&socket);
    Gun->SetLocalPose({}, kNoRotation);
  }
}

}  // namespace ringfall::core
