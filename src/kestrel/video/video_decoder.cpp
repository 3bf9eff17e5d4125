/*
 * Tells whether a file can be played, and loads the decoder module at run time, reaching it
 * through its single exported function.
 */
#include "kestrel/video/video_decoder.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <fstream>

#include "kestrel/io/files.h"

namespace kestrel {
namespace {

std::filesystem::path ModulePath() {
  return ProgramFolder() / "libkestrel_video.so";
}

}  // namespace

bool CanOpenVideo(const std::filesystem::path& file) {
  char start[8] = {};
  std::ifstream(file, std::ios::binary).read(start, sizeof start);
  // An MP4 file begins with the four-byte size of its first box, followed by the box's type. A
  // missing or shorter file leaves zeros in the buffer, so the comparison fails.
  return std::string_view(start + 4, 4) == "ftyp" && std::filesystem::exists(ModulePath());
}

std::unique_ptr<IVideoDecoder> OpenVideo(const std::filesystem::path& file) {
  // Never closed: some of the codecs' own libraries cannot be unloaded safely.
  void* module = dlopen(ModulePath().c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* open = module ? dlsym(module, "KestrelOpenVideo") : nullptr;
  if (!open) {
    throw std::runtime_error(fmt::format("Cannot play the video {}: {}", file.string(), dlerror()));
  }
  std::unique_ptr<IVideoDecoder> decoder(
      reinterpret_cast<decltype(&KestrelOpenVideo)>(open)(std::filesystem::absolute(file).c_str()));
  if (!decoder) {
    throw std::runtime_error(fmt::format("The video {} is missing or damaged", file.string()));
  }
  return decoder;
}

}  // namespace kestrel
