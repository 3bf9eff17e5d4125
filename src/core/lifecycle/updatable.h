#pragma once

#include "kestrel/support/type_name.h"

// The only ways in which the engine's frame, pause and quit reach a logic object.
namespace ringfall::core {

class IUpdatable {
 public:
  virtual ~IUpdatable() = default;
  virtual void CustomUpdate(float deltaTime) = 0;
};

class IApplicationPauseListener {
 public:
  virtual ~IApplicationPauseListener() = default;
  // True when the app goes to the background.
  virtual void OnApplicationPause(bool pauseStatus) = 0;
};

class IApplicationQuitListener {
 public:
  virtual ~IApplicationQuitListener() = default;
  virtual void OnApplicationQuit() = 0;
};

}  // namespace ringfall::core
