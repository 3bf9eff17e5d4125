#pragma once

#include "core/lifecycle/updatable.h"

namespace ringfall::game {

// The frame rate and the ping, in milliseconds, over one match.
class IBattlePerfomanceController : public core::IUpdatable {
 public:
  virtual void StartPerfomanceCounting() = 0;
  virtual void StopPerfomanceCounting() = 0;
  virtual int GetAverageFps() const = 0;
  virtual int GetMinFps() const = 0;
  virtual int GetAveragePing() const = 0;
  virtual int GetMaxPing() const = 0;
};

}  // namespace ringfall::game
