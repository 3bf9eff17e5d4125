#pragma once

#include <string>

namespace ringfall::game {

class IBot;
class IInventoryItemFactory;

// More than a bot can fire in any match.
inline constexpr int kEndlessRounds = 9'999'999;

// Puts a new weapon into the bot's hand, and a pack of its ammunition with so many rounds added
// into its inventory.
void ArmBot(IBot& bot, IInventoryItemFactory& items, const std::string& weaponKey, int extraRounds);

}  // namespace ringfall::game
