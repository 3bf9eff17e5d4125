/*
 * Holds the listener tables that both sides of a pair share. Register writes to the caller's own
 * half and Deliver reads the other half, so what the logic sends finds the view's listener, and
 * the reverse. Delivery is a direct call without a queue.
 */
#include "core/lbv/binder.h"

#include <array>

#include "kestrel/support/error.h"
#include "kestrel/support/log.h"

namespace ringfall::core {
namespace {

// Indexed by EBinderChannel, so the order must match the enum. The size also sets how many
// channels Tables has room for.
constexpr std::array kChannelNames{"Object", "Vector2", "Vector3"};

}  // namespace

struct BinderSide::Tables {
  Receiver& Slot(bool isViews, EBinderChannel channel, int unit) {
    auto& table = Receivers[isViews][static_cast<std::size_t>(channel)];
    // Grows the table on demand and never shrinks it: unit 4 in an empty table makes five slots, 0
    // to 4, of which the other four hold no receiver.
    table.resize(std::max(table.size(), static_cast<std::size_t>(unit) + 1));
    return table[unit];
  }

  // By side, channel and unit.
  std::array<std::array<std::vector<Receiver>, kChannelNames.size()>, 2> Receivers;
};

std::shared_ptr<BinderSide::Tables> BinderSide::MakeTables() {
  return std::make_shared<Tables>();
}

BinderSide::BinderSide(std::shared_ptr<Tables> tables, bool isView, UnitNamer nameOf)
    : _tables(std::move(tables)), _isView(isView), _nameOf(nameOf) {}

void BinderSide::Dispose() {
  // The other side's binder shares these tables, so its later sends find empty slots and only log
  // a warning.
  _tables->Receivers = {};
  OnDispose.RaiseOnce();
}

void BinderSide::Register(EBinderChannel channel, int unit, Receiver receiver) {
  Receiver& slot = _tables->Slot(_isView, channel, unit);
  if (slot && channel != EBinderChannel::Object) {
    throw Error("Error. Action for logicUnit: {} already exists", _nameOf(unit));
  }
  slot = std::move(receiver);
}

void BinderSide::Deliver(EBinderChannel channel, int unit, const std::any& payload) const {
  // Slot makes room for a unit that has no listener, so this gets an empty receiver, which tests
  // false, and not a read past the end.
  if (const Receiver& receiver = _tables->Slot(!_isView, channel, unit)) {
    receiver(payload);
  } else {
    Log::Warning("Warning. Action with {} for {} does not exist",
                 kChannelNames[static_cast<std::size_t>(channel)], _nameOf(unit));
  }
}

void BinderSide::ThrowWrongPayload(std::string_view expected) {
  throw Error("Error. A listener expects {}, but its message carries something else.", expected);
}

void ThrowMissingView(std::string_view unitType) {
  throw Error("Error. View for logicUnit: {} - is nullable.", unitType);
}

}  // namespace ringfall::core
