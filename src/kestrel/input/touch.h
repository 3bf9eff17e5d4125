#pragma once

#include <span>
#include <vector>
#include "kestrel/support/math.h"

namespace kestrel {

enum class ETouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as it is in this frame.
struct Touch {
  int FingerId = 0;
  ETouchPhase Phase = ETouchPhase::Began;
  // Screen pixels from the lower left corner.
  Vec2 Position{};
  // Pixels moved since the previous frame.
  Vec2 Delta{};
  // Seconds between the finger's last two samples.
  float SampleInterval = 0;
  // 2 for the second of two quick taps on one spot, and so on.
  int TapCount = 1;

  bool IsOver() const { return Phase == ETouchPhase::Ended || Phase == ETouchPhase::Canceled; }
};

// Turns finger reports, which arrive at any time, into one list of touches per frame. Every touch
// is seen for a whole frame as begun and for another as over, however short it was.
class TouchTracker {
 public:
  // `phase` is Began, Moved, Ended or Canceled.
  void Report(int fingerId, ETouchPhase phase, Vec2 position);
  void CancelAll();
  void Advance(float seconds);
  std::span<const Touch> Touches() const { return _touches; }

 private:
  struct Sample {
    int FingerId;
    ETouchPhase Phase;
    Vec2 Position;
  };
  struct History {
    double BeganAt;
    double SampledAt;
    Vec2 Origin;
  };
  struct Tap {
    double EndedAt;
    Vec2 Position;
    int Count;
  };

  void RetireFinished();
  // False when the sample has to wait for the next frame.
  bool Apply(const Sample& sample);
  void Begin(const Sample& sample);
  void RememberTap(const Touch& touch, const History& history);

  std::vector<Sample> _pending;
  std::vector<Touch> _touches;
  // Parallel to `_touches`.
  std::vector<History> _histories;
  std::vector<Tap> _recentTaps;
  double _now = 0;
};

}  // namespace kestrel
