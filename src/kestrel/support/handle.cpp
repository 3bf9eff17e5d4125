/*
 * Keeps weak handles truthful: each Listener makes its lifeline when constructed and cuts it when
 * destroyed, and Pin reads that lifeline to hand out an owner.
 */
#include "kestrel/support/handle.h"

#include "kestrel/support/error.h"

namespace kestrel {
namespace {

// An expired weak pointer still orders apart from an empty one, so a dying shared object differs
// from one never shared.
bool WasEverShared(const std::weak_ptr<Listener>& weak) {
  const std::weak_ptr<Listener> empty;
  return weak.owner_before(empty) || empty.owner_before(weak);
}

}  // namespace

std::shared_ptr<Listener> Lifeline::Pin() const {
  if (_owner == nullptr) {
    return nullptr;
  }
  const auto weak = _owner->weak_from_this();
  if (WasEverShared(weak)) {
    return weak.lock();
  }
  // Aliasing an empty pointer gives a non-null result that owns nothing.
  return std::shared_ptr<Listener>(std::shared_ptr<void>(), _owner);
}

Listener::Listener() : _lifeline(std::make_shared<Lifeline>(*this)) {}

Listener::~Listener() {
  CutLifeline();
}

void detail::ThrowMissing(std::string_view type) {
  throw Error("Error. {} is missing or was destroyed.", type);
}

void detail::ThrowNotListener(std::string_view type) {
  throw Error("Error. This {} must derive from Listener to be held weakly.", type);
}

}  // namespace kestrel
