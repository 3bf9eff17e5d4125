#pragma once

#include <filesystem>
#include <memory>

#include "kestrel/audio/audio_clip.h"
#include "kestrel/render/picture.h"

namespace kestrel {

// Reads one video file from start to end.
class IVideoDecoder {
 public:
  virtual ~IVideoDecoder() = default;

  // The whole sound track; it has no samples when the video is silent.
  virtual void ReadSound(AudioClip& clip) = 0;
  // When the next picture is due, in seconds from the start.
  virtual double NextPictureTime() const = 0;
  // False at the end of the video, and then `picture` is left alone.
  virtual bool ReadPicture(Picture& picture) = 0;
};

// The codecs are large, so they live in a module beside the program that only `OpenVideo` loads.
// This looks at the file's first bytes and for that module.
bool CanOpenVideo(const std::filesystem::path& file);
// Throws, naming the file.
std::unique_ptr<IVideoDecoder> OpenVideo(const std::filesystem::path& file);

// The module's one export. The caller owns the decoder; none means that the file is unreadable.
extern "C" IVideoDecoder* KestrelOpenVideo(const char* file);

}  // namespace kestrel
