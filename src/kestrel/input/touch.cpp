/*
 * Builds each frame's touches from finger samples that were queued at any time. Report only
 * queues; Advance moves the clock, retires touches that the last frame showed as over, forgets old
 * taps and then applies the queue, holding back what must wait. A touch and its history share an
 * index, so both lists have to grow and shrink together.
 */
#include "kestrel/input/touch.h"

#include <algorithm>
#include <utility>

namespace kestrel {
namespace {

// The longest tap, and the longest gap between two taps of a series.
constexpr double kTapSeconds = 0.3;
// How far a tap may slide, and how far apart the taps of a series may be.
constexpr float kTapPixels = 40;

}  // namespace

void TouchTracker::Report(int fingerId, ETouchPhase phase, Vec2 position) {
  _pending.push_back({fingerId, phase, position});
}

void TouchTracker::CancelAll() {
  _pending.clear();
  // A finger whose start was still queued never appears at all; those already shown are canceled
  // at the next Advance.
  for (const Touch& touch : _touches) {
    Report(touch.FingerId, ETouchPhase::Canceled, touch.Position);
  }
}

void TouchTracker::Advance(float seconds) {
  _now += seconds;
  RetireFinished();
  std::erase_if(_recentTaps, [this](const Tap& tap) { return _now - tap.EndedAt > kTapSeconds; });
  for (const Sample& sample : std::exchange(_pending, {})) {
    // A sample also waits behind an earlier one of its finger. If a finger begins, moves and ends
    // within one frame, the first Advance shows the start, and the second applies the move and the
    // end together.
    const bool isBehindAnother = std::ranges::count(_pending, sample.FingerId, &Sample::FingerId);
    if (isBehindAnother || !Apply(sample)) {
      _pending.push_back(sample);
    }
  }
}

void TouchTracker::RetireFinished() {
  // Going backwards keeps an erased entry from shifting those still to be visited.
  for (auto i = std::ssize(_touches) - 1; i >= 0; --i) {
    if (_touches[i].IsOver()) {
      _touches.erase(_touches.begin() + i);
      _histories.erase(_histories.begin() + i);
    } else {
      _touches[i].Phase = ETouchPhase::Stationary;
      _touches[i].Delta = {};
    }
  }
}

bool TouchTracker::Apply(const Sample& sample) {
  const auto touch = std::ranges::find(_touches, sample.FingerId, &Touch::FingerId);
  if (touch == _touches.end()) {
    if (sample.Phase == ETouchPhase::Began) {
      Begin(sample);
    }
    // A sample of an unknown finger that does not begin a touch is dropped, not kept waiting.
    return true;
  }
  if (touch->Phase == ETouchPhase::Began || touch->IsOver()) {
    return false;
  }
  History& history = _histories[touch - _touches.begin()];
  // Only a finger's first sample in a frame sets the interval; a second one would make it 0.
  if (history.SampledAt < _now) {
    touch->SampleInterval = static_cast<float>(_now - std::exchange(history.SampledAt, _now));
  }
  touch->Phase = sample.Phase == ETouchPhase::Began ? ETouchPhase::Moved : sample.Phase;
  touch->Delta += sample.Position - touch->Position;
  touch->Position = sample.Position;
  RememberTap(*touch, history);
  return true;
}

void TouchTracker::Begin(const Sample& sample) {
  Touch touch{.FingerId = sample.FingerId, .Position = sample.Position};
  const auto previous = std::ranges::find_if(_recentTaps, [&](const Tap& tap) {
    return glm::distance(tap.Position, sample.Position) <= kTapPixels;
  });
  // Taking the earlier tap out of the list lets it continue only one series.
  if (previous != _recentTaps.end()) {
    touch.TapCount = previous->Count + 1;
    _recentTaps.erase(previous);
  }
  _touches.push_back(touch);
  _histories.push_back({_now, _now, sample.Position});
}

void TouchTracker::RememberTap(const Touch& touch, const History& history) {
  // A canceled touch is no tap. The distance runs from start to end, whatever the path between.
  if (touch.Phase == ETouchPhase::Ended && _now - history.BeganAt <= kTapSeconds &&
      glm::distance(touch.Position, history.Origin) <= kTapPixels) {
    _recentTaps.push_back({_now, touch.Position, touch.TapCount});
  }
}

}  // namespace kestrel
