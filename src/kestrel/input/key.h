#pragma once

#include "kestrel/support/enum.h"

namespace kestrel {

// A key by its place on the keyboard, so the controls work in any layout. The mouse buttons count
// as keys only while the pointer is captured; a free mouse acts as a finger instead.
// clang-format off
KESTREL_ENUM(EKey,
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Enter, Escape, Backspace, Tab, Space, Delete, Home, End,
  Left, Right, Up, Down,
  Shift, Control, Alt, F11,
  MouseLeft, MouseRight,
  Count);
// clang-format on

}  // namespace kestrel
