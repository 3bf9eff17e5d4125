#pragma once

#include <cstdint>
#include <optional>

namespace ringfall {

// Tells one shot's hits from the next shot's: a bullet that crosses several hit zones, or pellets
// that land together, hit within a few frames of each other.
class ShotFrames {
 public:
  explicit ShotFrames(uint64_t framesApart) : _framesApart(framesApart) {}

  // Whether a hit in this frame is the first of a new shot.
  bool IsNewShot(uint64_t frame) {
    if (_last && frame - *_last < _framesApart) {
      return false;
    }
    _last = frame;
    return true;
  }

 private:
  uint64_t _framesApart;
  std::optional<uint64_t> _last;
};

}  // namespace ringfall
