#pragma once

#include "content/kit/widget.h"

namespace ringfall::game {
class AidKitsView;
}

namespace ringfall::content {

// The templates "WeaponSelectorDefault" and "WeaponSelectorAlternate". They take the width of their
// parent, and stand on its lower edge.
void RegisterWeaponSelectors();

// Lets the round aid-kit button fill up while a kit is being used.
game::AidKitsView& AddAidKitFill(Widget button);

}  // namespace ringfall::content
