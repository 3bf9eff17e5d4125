#pragma once

#include "shop/award/item_award_window_view.h"

namespace ringfall::content {

// The popup for a new skin or a sum of money, over every other window.
shop::ItemAwardWindowView& AddItemAwardWindow();

}  // namespace ringfall::content
