#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace kestrel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as it is in this frame.
struct Touch {
  int FingerId = 0;
  TouchPhase Phase = TouchPhase::Began;
  // Screen pixels from the lower left corner.
  glm::vec2 Position{};
  // Pixels moved since the previous frame.
  glm::vec2 Delta{};
  // Seconds between the finger's last two samples.
  float SampleInterval = 0;
  // 2 for the second of two quick taps on one spot, and so on.
  int TapCount = 1;

  bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

// Turns finger reports, which arrive at any time, into one list of touches per frame. Every touch
// is seen for a whole frame as begun and for another as over, however short it was.
class TouchTracker {
 public:
  // `phase` is Began, Moved, Ended or Canceled.
  void Report(int fingerId, TouchPhase phase, glm::vec2 position);
  void CancelAll();
  void Advance(float seconds);
  std::span<const Touch> Touches() const { return _touches; }

 private:
  struct Sample {
    int FingerId;
    TouchPhase Phase;
    glm::vec2 Position;
  };
  struct History {
    double BeganAt;
    double SampledAt;
    glm::vec2 Origin;
  };
  struct Tap {
    double EndedAt;
    glm::vec2 Position;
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
