#pragma once

#include "drive/driver.h"

namespace ringfall::drive {

// A third finger, for the HUD's buttons. It ignores a button that cannot be pressed.
class ButtonsFinger {
 public:
  explicit ButtonsFinger(Driver& driver) : _driver(driver) {}
  ButtonsFinger(const ButtonsFinger&) = delete;
  ~ButtonsFinger() { Lift(); }

  // Keeps the button down for the next frame. The first call of a frame wins.
  void Hold(const std::string& button);
  // The same, unless that button was tapped within the last `pause` seconds.
  void Tap(const std::string& button, float pause);
  // Lifts the finger unless it was asked for since the last call.
  void EndFrame();

 private:
  void Lift();

  Driver& _driver;
  std::optional<int> _finger;
  std::string _held;
  std::string _wanted;
  std::map<std::string, float> _nextTapTimes;
};

}  // namespace ringfall::drive
