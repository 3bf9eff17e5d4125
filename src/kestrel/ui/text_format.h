#pragma once

#include "kestrel/support/enum.h"

namespace kestrel {

KESTREL_ENUM(EFontWeight, Regular, Bold, Title);

// In reading order, which the text layout relies on.
// clang-format off
enum class ETextAlign {
  TopLeft, Top, TopRight,
  Left, Center, Right,
  BottomLeft, Bottom, BottomRight,
};
// clang-format on

// Everything that decides where a text's characters go.
struct TextFormat {
  bool operator==(const TextFormat&) const = default;

  // In canvas units.
  float Size = 24;
  EFontWeight Weight = EFontWeight::Regular;
  ETextAlign Align = ETextAlign::Center;
  // Breaks lines between words at the box's width.
  bool Wrap = false;
  // Makes the letters smaller until the text fits its box.
  bool Shrink = true;
  // Reads <color=yellow>...</color> and <color=#RRGGBB>...</color>.
  bool Tags = true;
  // Extra room between letters, as a fraction of the size.
  float Tracking = 0;
};

}  // namespace kestrel
