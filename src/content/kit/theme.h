#pragma once

#include "kestrel/support/math.h"

// The look of every screen. Lengths are canvas units, of which at least 1280 by 720 are visible.
namespace ringfall::content::theme {

inline const Color kAccent = Rgb(0xFFB627);
// For letters and icons that lie on the accent.
inline const Color kOnAccent = Rgb(0x2A1A02);
inline const Color kText = Rgb(0xFFFFFF);
inline const Color kMutedText = Rgb(0x9FAECB);
inline const Color kGood = Rgb(0x5FD873);
inline const Color kBad = Rgb(0xF2554D);
inline const Color kInfo = Rgb(0x4DB4FF);

// From back to front: behind a window, the window, a card on it, a button on that.
inline const Color kDim = Rgb(0x050914, 0.62f);
inline const Color kPanel = Rgb(0x18223B, 0.96f);
inline const Color kCard = Rgb(0x283657, 0.9f);
inline const Color kButton = Rgb(0x41568A);
// Sunken: the track of a bar, the inside of a text field.
inline const Color kWell = Rgb(0x090E1C, 0.75f);
// For panels and buttons that lie straight over the world.
inline const Color kGlass = Rgb(0x0B1224, 0.55f);
inline const Color kHairline = Rgb(0xFFFFFF, 0.1f);
inline const Color kNight = Rgb(0x0A1020);

inline constexpr float kTitleSize = 36;
inline constexpr float kHeadingSize = 28;
inline constexpr float kBodySize = 23;
inline constexpr float kSmallSize = 18;

inline constexpr float kPanelRadius = 20;
inline constexpr float kRadius = 12;
// As a corner radius: a disc or a pill.
inline constexpr float kRound = 10000;
inline constexpr float kGap = 12;
// Between a window's edge, or the screen's, and what it holds.
inline constexpr float kMargin = 24;
// The height of anything that a thumb has to hit.
inline constexpr float kControlHeight = 64;

}  // namespace ringfall::content::theme

namespace ringfall::content {

// Which canvas lies over which, lowest first.
enum class ECanvasOrder {
  Backdrop = 0,
  // Names over characters' heads.
  Labels = 10,
  Hud = 20,
  // Menus and panels that stay on the screen while the player moves.
  Panels = 30,
  Windows = 40,
  // Small windows that open over others.
  Popups = 50,
  Fade = 60,
  // The end of a match, and what opens over it.
  Results = 64,
  ResultsPopups = 66,
  MessageBox = 70,
  Adverts = 80,
};

}  // namespace ringfall::content
