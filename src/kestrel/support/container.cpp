/*
 * Resolves bindings lazily: the first request runs the binding's maker, which may resolve further
 * types recursively, and later requests return the stored instance.
 */
#include "kestrel/support/container.h"

#include "kestrel/support/error.h"

namespace kestrel {

void Container::Set(TypeKey type, Binding binding) {
  if (!binding.Make && !binding.Instance) {
    throw Error("Error. {} cannot be bound to nothing.", type->Name);
  }
  _bindings[type] = std::move(binding);
}

std::shared_ptr<void> Container::Resolve(TypeKey type) {
  const auto found = _bindings.find(type);
  if (found == _bindings.end()) {
    throw Error("Error. {} is not bound.", type->Name);
  }
  // This reference survives bindings added during Make, since unordered_map keeps element
  // references valid when it rehashes.
  Binding& binding = found->second;
  if (binding.Instance) {
    return binding.Instance;
  }
  // Finding the flag already set means that Make has led back to this type, which would otherwise
  // recurse without end.
  if (std::exchange(binding.IsBeingMade, true)) {
    throw Error("Error. {} needs itself.", type->Name);
  }
  try {
    binding.Instance = binding.Make(*this);
  } catch (const std::exception& exception) {
    // Cleared so that a later Resolve can try again instead of reporting a cycle.
    binding.IsBeingMade = false;
    // Each level of nested creation appends its own type, innermost first.
    const std::string message = fmt::format("{} (while creating {})", exception.what(), type->Name);
    // Still the damage that halts the game.
    if (const auto* damage = dynamic_cast<const DamagedFile*>(&exception)) {
      throw DamagedFile(damage->File(), message);
    }
    throw Error(message);
  }
  return binding.Instance;
}

std::shared_ptr<void> Container::Single(TypeKey type, std::shared_ptr<void> (*make)(Container&)) {
  auto& single = _singles[type];
  if (!single) {
    // If make throws, the slot stays null and the next call tries again.
    single = make(*this);
  }
  return single;
}

}  // namespace kestrel
