#pragma once

#include "kestrel/support/container.h"

// The weapon and item services that several roots bind alike.
namespace ringfall::core {

// For the hub and the matches: weapons, bullets, ammunition, inventories, the selectors and the
// named parents. Loads their tables, and so needs the resource provider bound.
void BindWeapons(Container& container);

// For matches, on top of that: armor, aid kits, grenades and the factory of any item.
void BindMatchItems(Container& container);

// For the hub, on top of that: the weapons on its stands.
void BindHubWeapons(Container& container);

}  // namespace ringfall::core
