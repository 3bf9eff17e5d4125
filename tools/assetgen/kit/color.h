/*
 * Gives the asset code its colour value and a shared palette, all usable in constant expressions.
 * Palette entries are built from 0xRRGGBB numbers by `Hex`, and `Shade`, `Alpha` and `Mix` derive
 * further colours, each returning a new one. The arithmetic works on the sRGB numbers as they
 * stand; glb_buffer.cpp converts them to linear light as it writes vertices.
 */
#pragma once

#include <cstdint>

namespace assetgen {

// A colour as a paint program shows it: sRGB, each channel from 0 to 1.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  // Darker below 1, lighter above.
  constexpr Color Shade(float factor) const {
    // Capped at the top only, so `factor` must not be negative: 0.8 shaded by 1.5 gives 1, not
    // 1.2.
    const auto scaled = [factor](float value) { return value * factor > 1 ? 1 : value * factor; };
    return {scaled(R), scaled(G), scaled(B), A};
  }
  constexpr Color Alpha(float alpha) const { return {R, G, B, alpha}; }
  bool operator==(const Color&) const = default;
};

// Takes 0xRRGGBB and leaves alpha at its default of 1. For 0xb0743c the channels are 176, 116 and
// 60 out of 255, about 0.69, 0.45 and 0.24.
constexpr Color Hex(std::uint32_t rgb) {
  const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
  return {channel(16), channel(8), channel(0)};
}

// A share of 0 gives `from` and 1 gives `to`, alpha included; it is not clamped, so a share
// outside that range runs past the two colours.
constexpr Color Mix(Color from, Color to, float share) {
  const auto mixed = [share](float a, float b) { return a + (b - a) * share; };
  return {mixed(from.R, to.R), mixed(from.G, to.G), mixed(from.B, to.B), mixed(from.A, to.A)};
}

// The colours that everything shares, so that models and worlds look like one game.
namespace palette {

inline constexpr Color kWhite = Hex(0xf4f3ee);
inline constexpr Color kCream = Hex(0xf0e2c0);
inline constexpr Color kSilver = Hex(0xc6ced8);
inline constexpr Color kConcrete = Hex(0xb4b2aa);
inline constexpr Color kStone = Hex(0x8f9298);
inline constexpr Color kSteel = Hex(0x7a8696);
inline constexpr Color kGunmetal = Hex(0x4d5664);
inline constexpr Color kCharcoal = Hex(0x343942);
inline constexpr Color kBlack = Hex(0x1e2127);

inline constexpr Color kSand = Hex(0xe6cf94);
inline constexpr Color kTan = Hex(0xc4a36c);
inline constexpr Color kWood = Hex(0xb0743c);
inline constexpr Color kLeather = Hex(0x7d4b2a);
inline constexpr Color kBark = Hex(0x58402e);
inline constexpr Color kBrick = Hex(0xb9583f);

inline constexpr Color kLime = Hex(0xa6d84a);
inline constexpr Color kGrass = Hex(0x7db84c);
inline constexpr Color kLeaf = Hex(0x4d9a48);
inline constexpr Color kOlive = Hex(0x72833f);
inline constexpr Color kPine = Hex(0x2f6b48);

inline constexpr Color kRed = Hex(0xdb4238);
inline constexpr Color kOrange = Hex(0xf58529);
inline constexpr Color kGold = Hex(0xf7bd32);
inline constexpr Color kYellow = Hex(0xffe05c);
inline constexpr Color kTeal = Hex(0x2ab3a6);
inline constexpr Color kGlass = Hex(0x8fdcf2);
inline constexpr Color kBlue = Hex(0x3583d8);
inline constexpr Color kNavy = Hex(0x2c4069);
inline constexpr Color kPurple = Hex(0x8253c4);
inline constexpr Color kPink = Hex(0xf2679f);

}  // namespace palette
}  // namespace assetgen
