/*
 * Draws the trailer as SVG text, one picture at a time, and pairs it with its music. Every drawing
 * function depends only on its arguments, so a picture can be drawn for any time and in any order.
 * Scene stacks the parts from back to front, shifting the landscape layers by their nearness, and
 * Draw has SDL_image turn the text into pixels. Coordinates are in pixels with y growing
 * downwards, so a rising thing has a shrinking y.
 */
#include "assetgen/media/video/trailer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace assetgen {
namespace {

// The sky and the closing rectangle repeat 960 and 540 in their SVG text, and positions are chosen
// for this size, so they have to change together.
constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr float kSeconds = 6;
// Shared by the letters and the music, which keeps the chord change and the title together.
constexpr float kTitleTime = 3;

float Ease(float from, float to, float time) {
  // Clamping holds the value at 0 before `from` and at 1 after `to`. The curve below starts and
  // stops gently and passes 0.5 halfway.
  const float t = std::clamp((time - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// A repeatable number in 0..1.
float Scatter(int index, int salt) {
  // A hash rather than a random generator: the scene is rebuilt for each picture, and stars and
  // trees must land in the same place every time. Unsigned arithmetic wraps, so the index -1 used
  // by Mountains works too.
  uint32_t bits = static_cast<uint32_t>(index * 7919 + salt * 104729) * 2654435761u;
  bits = (bits ^ (bits >> 15)) * 2246822519u;
  return static_cast<float>((bits ^ (bits >> 13)) % 1000) / 1000;
}

std::string Disc(float x, float y, float radius, const char* colour, float opacity) {
  return fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="{}" fill="{}" opacity="{:.3f}"/>)", x, y,
                     radius, colour, opacity);
}

std::string Fill(const std::string& outline, const char* colour) {
  return fmt::format(R"(<path d="{}" fill="{}"/>)", outline, colour);
}

std::string Moved(float x, float y, float scale, const std::string& content) {
  // SVG applies the scale first, about the content's own origin, and then the move. The raw string
  // needs its own delimiter because the text contains a bracket followed by a quote.
  return fmt::format(R"svg(<g transform="translate({:.2f} {:.2f}) scale({:.3f})">{}</g>)svg", x, y,
                     scale, content);
}

std::string Sky(float time) {
  std::string svg = R"svg(<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0"
    x2="0" y2="400"><stop offset="0" stop-color="#1b1c4b"/><stop offset="0.5" stop-color="#74407f"/>
    <stop offset="0.8" stop-color="#ec7f6d"/><stop offset="1" stop-color="#ffd08a"/></linearGradient>
    <rect width="960" height="540" fill="url(#sky)"/>)svg";
  for (int i = 0; i < 60; ++i) {
    // The index shifts the phase, so the stars do not twinkle in step; opacity stays within
    // 0.2..0.9.
    const float twinkle = 0.55f + 0.35f * std::sin(3 * time + i);
    svg += Disc(kWidth * Scatter(i, 1), 190 * Scatter(i, 2), 1.2f, "#ffffff", twinkle);
  }
  // The sun sinks, from 275 to 305 in six seconds.
  const float sunY = 275 + 5 * time;
  // The discs overlap, so the glow grows in steps towards the sun.
  for (const float halo : {150.0f, 115.0f, 88.0f}) {
    svg += Disc(690, sunY, halo, "#ffd9a0", 0.13f);
  }
  return svg + Disc(690, sunY, 66, "#fff0c4", 1);
}

// Peaks whose right-hand faces catch the sun.
std::string Mountains(float base, float height, int salt, const char* shade, const char* light) {
  std::string svg;
  // Starts left of the picture and ends right of it, so that no edge shows while the layer slides.
  for (int i = -1; i < 9; ++i) {
    const float x = 150 * i + 70 * Scatter(i, salt);
    const float top = base - height * (0.5f + 0.5f * Scatter(i, salt + 1));
    svg += Fill(fmt::format("M{} {}L{} {}L{} {}z", x - 170, base, x, top, x + 170, base), shade);
    svg += Fill(fmt::format("M{} {}L{} {}L{} {}z", x + 35, base, x, top, x + 170, base), light);
  }
  // Fills the ground below the peaks, overlapping them by one pixel to hide the seam.
  return svg + Fill(fmt::format("M-300 {}h1800v300h-1800z", base - 1), shade);
}

std::string Forest(float base, float size, int salt, const char* colour) {
  // The tip is at -60 and the foot at 4, a little below the ground line, so that no gap shows on a
  // slope.
  const std::string pine = Fill("M0 -60l11 22h-5l12 20h-6l13 22h-50l13 -22h-6l12 -20h-5z", colour);
  // The outline of the hill and the trees both use this, which keeps the trees standing on it.
  const auto ground = [=](float x) { return base + 16 * std::sin(x / 150 + salt); };
  std::string hill = "M-100 800";
  std::string trees;
  // The spacing grows with the size: 21 pixels at 0.7 and 48 at 1.6, both covering 1500.
  for (int i = 0; i * 30 * size < 1500; ++i) {
    const float x = i * 30 * size - 100;
    hill += fmt::format("L{} {}", x, ground(x));
    trees += Moved(x, ground(x), size * (0.6f + 0.6f * Scatter(i, salt)), pine);
  }
  return Fill(hill + "V800z", colour) + trees;
}

std::string Castle() {
  constexpr const char* kStone = "#33204f";
  std::string svg = Fill(
      "M-190 130L-105 30L-80 0H80L110 45L200 130zM-70 2v-42h10v7h10v-7h10v7h80"
      "v-7h10v7h10v-7h10v42z",
      kStone);
  // Stands on its own origin, so Moved can scale it without lifting its foot off the wall.
  const std::string tower = Fill("M-13 2v-82h-6l19 -44l19 44h-6v82zM-1 -120v-22h2v22z", kStone) +
                            Fill("M1 -142l19 5l-19 6z", "#ff6b6b") +
                            Fill("M-3 -56v-10l3 -4l3 4v10z", "#ffd36e");
  svg += Moved(-66, 0, 0.75f, tower) + Moved(-24, 0, 1.15f, tower);
  svg += Moved(22, 0, 0.9f, tower) + Moved(66, 0, 0.68f, tower);
  return svg + Fill("M-8 0v-15l8 -8l8 8v15z", "#ffb84d");
}

std::string Dragon(float time) {
  constexpr const char* kHide = "#24163d";
  // Runs from -48, wings up, to 28, wings down. The two points at the shoulder do not use it and
  // stay fixed to the body.
  const float beat = 38 * std::sin(6.5f * time) - 10;
  const std::string wing = fmt::format("M14 -2L8 {0}L-34 {1}L-20 {2}L-30 {3}L-14 0z", beat * 0.7f,
                                       beat * 1.2f, beat * 0.7f, beat * 0.5f);
  const std::string body =
      "M-78 8L-46 3L-14 -5L16 -6L32 -15L30 -23L40 -17L54 -11L37 -8L20 5L-12 7L-46 7z";
  // The body bobs against the wings, rising a little as they go down.
  return Moved(120 + 115 * time, 290 - 9 * time - beat * 0.1f, 0.85f,
               Fill(body, kHide) + Fill(wing, kHide));
}

std::string Fireflies(float time) {
  std::string svg;
  for (int i = 0; i < 26; ++i) {
    // Spread over 1100 pixels because they drift 132 to the left in six seconds, which would
    // otherwise empty the right edge.
    const float x = 1100 * Scatter(i, 8) - 22 * time + 12 * std::sin(time + i);
    const float y = 410 + 140 * Scatter(i, 9) - 7 * time;
    const float glow = 0.6f + 0.4f * std::sin(4 * time + 2 * i);
    svg += Disc(x, y, 6, "#ffe58a", 0.18f * glow) + Disc(x, y, 1.8f, "#fff6c2", glow);
  }
  return svg;
}

// The letters are strokes in a box of 44 by 64, and rise into place one after another.
std::string Title(float time) {
  constexpr const char* kLetters[] = {"M0 0H44M22 0V64",
                                      "M2 -3V64M42 -3V64M2 32H42",
                                      "M22 0L44 18V46L22 64L0 46V18z",
                                      "M3 64V0H26L41 16L22 34L43 63",
                                      "M2 64V0L42 64V0",
                                      "M0 -2L22 60L44 -2",
                                      "M0 65L22 3L44 65M8 45H36",
                                      "M5 -3V61H42",
                                      "M42 0H4V61H42M4 30H34"};
  constexpr const char* kStroke = R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}"
    stroke-linejoin="round" stroke-linecap="round" opacity="{:.3f}"/>)";
  std::string svg;
  for (size_t i = 0; i < std::size(kLetters); ++i) {
    // Each letter starts 0.07 seconds after the one before: the first at 2.85 seconds, the ninth
    // at 3.41, in place by 4.01.
    const float shown = Ease(0, 0.6f, time - kTitleTime - 0.07f * i + 0.15f);
    // Nine letters run from 178 to 782, leaving 178 on both sides. The dark stroke is 8 wider than
    // the light one on top and leaves an outline of 4.
    svg += Moved(178 + 70.0f * i, 96 - 24 * shown, 1,
                 fmt::format(kStroke, kLetters[i], "#24163d", 16, shown) +
                     fmt::format(kStroke, kLetters[i], "#ffdf8e", 8, shown));
  }
  // Until half a second after the title time this is zero, and the shape below has no area and
  // stays unseen.
  const float reach = 300 * Ease(kTitleTime + 0.5f, kTitleTime + 1.6f, time);
  return svg +
         Fill(fmt::format("M{} 166L480 163L{} 166L480 169z", 480 - reach, 480 + reach), "#ffdf8e");
}

std::string Scene(float time) {
  // Starting at -2 means the view is already moving in the first picture, at about 0.16 of the
  // way, and comes to rest in the last.
  const float travel = Ease(-2, kSeconds, time);
  const auto layer = [=](float nearness, const std::string& content) {
    // Near layers move more than far ones, which gives depth: over the full travel the front
    // forest goes 260 pixels and the far mountains 26. The vertical shift ends at zero, so the
    // base heights in the calls below are the final ones.
    return Moved(-260 * nearness * travel, 70 * nearness * (travel - 1), 1, content);
  };
  return fmt::format(R"(<svg width="{}" height="{}">)", kWidth, kHeight) + Sky(time) +
         layer(0.1f, Mountains(400, 135, 3, "#a3588a", "#d67c86")) +
         layer(0.22f, Mountains(440, 115, 5, "#6b3c78", "#935082")) + Dragon(time) +
         layer(0.4f, Moved(350, 372, 1, Castle())) + layer(0.55f, Forest(462, 0.7f, 2, "#2a1a47")) +
         layer(0.75f, Forest(505, 1.05f, 4, "#1c1335")) + Fireflies(time) +
         layer(1, Forest(560, 1.6f, 7, "#0e0b21")) + Title(time) +
         fmt::format(R"(<rect width="960" height="540" opacity="{:.3f}"/></svg>)",
                     1 - Ease(0, 0.7f, time));
}

std::vector<uint8_t> Draw(float time) {
  const std::string svg = Scene(time);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), 1, "SVG"),
      SDL_FreeSurface);
  if (!picture) {
    throw std::runtime_error(std::string("Cannot draw the trailer: ") + IMG_GetError());
  }
  const auto* pixels = static_cast<const uint8_t*>(picture->pixels);
  // Copies the pixels out before the surface is freed. This relies on rows of exactly 4 * kWidth
  // bytes without padding.
  return {pixels, pixels + 4 * kWidth * kHeight};
}

}  // namespace

Film ThornvaleTrailer() {
  // The values follow the order of Film's fields. Draw is only stored and runs once per picture
  // while the film is written, whereas the music is rendered here.
  return {kWidth, kHeight, 24, kSeconds, Draw, TrailerMusic(kSeconds, kTitleTime)};
}

}  // namespace assetgen
