#pragma once

#include "kestrel/render/texture.h"
#include "kestrel/support/log.h"

namespace ringfall::services {

// The longest side of a downloaded picture, in pixels. The offer window shows its picture at most
// 640 pixels wide on the 1280 x 720 layout, 1920 on a 4K screen; a larger one would only cost the
// player memory and a frozen frame while it is decoded and stored.
inline constexpr int kLongestDownloadedSide = 2048;

// Null, with a warning, when the bytes are no picture, or one too large to show.
inline std::shared_ptr<Texture> DecodeDownloadedTexture(std::string_view bytes,
                                                        std::string_view fileId) {
  try {
    return std::make_shared<Texture>(DecodePicture(bytes, fileId, kLongestDownloadedSide));
  } catch (const std::exception& exception) {
    Log::Warning("Warning. A downloaded picture is ignored: {}", exception.what());
    return nullptr;
  }
}

}  // namespace ringfall::services
