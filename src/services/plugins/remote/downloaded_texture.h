#pragma once

#include "kestrel/render/texture.h"
#include "kestrel/support/log.h"

namespace ringfall::services {

// Null, with a warning, when the bytes are no picture.
inline std::shared_ptr<Texture> DecodeDownloadedTexture(std::string_view bytes,
                                                        std::string_view fileId) {
  try {
    return std::make_shared<Texture>(DecodePicture(bytes, fileId));
  } catch (const std::exception& exception) {
    Log::Warning("Warning. A downloaded picture is ignored: {}", exception.what());
    return nullptr;
  }
}

}  // namespace ringfall::services
