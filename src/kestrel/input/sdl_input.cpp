/*
 * Translates SDL events into reports for Input, and Input's wish for a captured pointer back into
 * SDL's relative mouse mode. PostSdlEvent picks a helper by event type, and the helpers convert
 * scancodes to keys and window places to drawable pixels counted from the lower left. SDL may
 * report one action both as a touch and as a mouse event, so the helpers drop the imitated one and
 * the action counts once.
 */
#include "kestrel/input/sdl_input.h"

#include <SDL.h>

#include <glm/common.hpp>

#include "kestrel/input/input.h"

namespace kestrel {
namespace {

constexpr std::pair<SDL_Scancode, EKey> kNamedKeys[] = {
    {SDL_SCANCODE_RETURN, EKey::Enter},  {SDL_SCANCODE_KP_ENTER, EKey::Enter},
    {SDL_SCANCODE_ESCAPE, EKey::Escape}, {SDL_SCANCODE_AC_BACK, EKey::Escape},
    {SDL_SCANCODE_TAB, EKey::Tab},       {SDL_SCANCODE_BACKSPACE, EKey::Backspace},
    {SDL_SCANCODE_SPACE, EKey::Space},   {SDL_SCANCODE_DELETE, EKey::Delete},
    {SDL_SCANCODE_HOME, EKey::Home},     {SDL_SCANCODE_END, EKey::End},
    {SDL_SCANCODE_LEFT, EKey::Left},     {SDL_SCANCODE_RIGHT, EKey::Right},
    {SDL_SCANCODE_UP, EKey::Up},         {SDL_SCANCODE_DOWN, EKey::Down},
    {SDL_SCANCODE_LSHIFT, EKey::Shift},  {SDL_SCANCODE_RSHIFT, EKey::Shift},
    {SDL_SCANCODE_LCTRL, EKey::Control}, {SDL_SCANCODE_RCTRL, EKey::Control},
    {SDL_SCANCODE_LALT, EKey::Alt},      {SDL_SCANCODE_RALT, EKey::Alt},
    {SDL_SCANCODE_F11, EKey::F11},
};

EKey ToKey(SDL_Scancode code) {
  // Letters and digits run in the same order in both lists.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) {
    // The digit 1 comes 26 places after A in both lists, and 0 comes last, after 9. Reordering
    // this part of EKey would break the sum.
    return static_cast<EKey>(static_cast<int>(EKey::A) + (code - SDL_SCANCODE_A));
  }
  for (const auto& [named, key] : kNamedKeys) {
    if (named == code) {
      return key;
    }
  }
  // PostKey does not queue None, so an unlisted key only marks the player as using a desktop.
  return EKey::None;
}

// `fraction` runs from the window's upper left corner, as SDL counts.
Vec2 ToPixels(SDL_Window* window, Vec2 fraction) {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  // In a drawable of 800 by 600, the fraction (0.25, 0.25) becomes the pixel (200, 450).
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels);
}

Vec2 MousePixels(SDL_Window* window, int x, int y) {
  glm::ivec2 points;
  SDL_GetWindowSize(window, &points.x, &points.y);
  // Mouse events count in window points, which can be larger than pixels on a dense display. The
  // half aims at the middle of a point: with 400 points across 800 pixels, x = 0 becomes 1. The
  // lower bound of 1 prevents a division by zero.
  return ToPixels(window, (Vec2(x, y) + 0.5f) / Vec2(glm::max(points, 1)));
}

void PostFinger(Input& input, const SDL_TouchFingerEvent& finger, SDL_Window* window) {
  // Touchpads that do not lie over the screen are left out, as are touches that SDL makes up from
  // the mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT ||
      finger.touchId == SDL_MOUSE_TOUCHID) {
    return;
  }
  const ETouchPhase phase = finger.type == SDL_FINGERDOWN ? ETouchPhase::Began
                            : finger.type == SDL_FINGERUP ? ETouchPhase::Ended
                                                          : ETouchPhase::Moved;
  // The remainder keeps ids within 0 to 999, below the mouse's finger. Going through an unsigned
  // type first keeps a negative id from giving a negative remainder.
  const auto id = static_cast<int>(static_cast<Uint64>(finger.fingerId) % Input::kMouseFinger);
  input.PostTouch(id, phase, ToPixels(window, {finger.x, finger.y}));
}

void PostMouseMove(Input& input, const SDL_MouseMotionEvent& motion, SDL_Window* window) {
  if (motion.which != SDL_TOUCH_MOUSEID) {
    // SDL counts y downwards, so the movement is negated to point up.
    input.PostMouseMove(MousePixels(window, motion.x, motion.y), Vec2(motion.xrel, -motion.yrel));
  }
}

void PostMouseButton(Input& input, const SDL_MouseButtonEvent& button, SDL_Window* window) {
  const bool isLeft = button.button == SDL_BUTTON_LEFT;
  if (button.which != SDL_TOUCH_MOUSEID && (isLeft || button.button == SDL_BUTTON_RIGHT)) {
    input.PostMouseButton(isLeft ? EKey::MouseLeft : EKey::MouseRight, button.state == SDL_PRESSED,
                          MousePixels(window, button.x, button.y));
  }
}

void PostFocus(Input& input, const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    input.PostFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
  }
}

}  // namespace

void PostSdlEvent(Input& input, const SDL_Event& event, SDL_Window* window) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return PostFinger(input, event.tfinger, window);
    case SDL_MOUSEMOTION:
      return PostMouseMove(input, event.motion, window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return PostMouseButton(input, event.button, window);
    case SDL_MOUSEWHEEL:
      return input.PostWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL sends repeats as further SDL_KEYDOWN events. They are passed on because Input needs
      // them for WasTyped and for keys held across a scene change.
      return input.PostKey(ToKey(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
      return input.PostText(event.text.text);
    case SDL_WINDOWEVENT:
      return PostFocus(input, event.window);
    default:
      return;
  }
}

void ApplyPointerMode(const Input& input, SDL_Window* window) {
  const bool isCaptured = input.IsPointerCaptured();
  // Asking SDL for its present mode leaves no copy here that could drift, and an unchanged mode
  // costs nothing more.
  if (isCaptured == (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
    return;
  }
  SDL_SetRelativeMouseMode(isCaptured ? SDL_TRUE : SDL_FALSE);
  // The freed pointer goes to the middle of the window, but not when the focus has moved
  // elsewhere, where it would be pulled away from another window. Warping takes window points, not
  // pixels.
  if (!isCaptured && SDL_GetKeyboardFocus() == window) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    SDL_WarpMouseInWindow(window, size.x / 2, size.y / 2);
  }
}

}  // namespace kestrel
