#pragma once

#include <map>
#include <memory>

#include "kestrel/support/enum.h"

namespace kestrel {
class Texture;
}

namespace ringfall::services {

KESTREL_ENUM(EVideoTextureType, ButtonClose, ButtonDownload);

// The pictures of the promotional video's controls.
class IVideoTextureDataProvider {
 public:
  virtual ~IVideoTextureDataProvider() = default;

  // Null when the resource is missing.
  virtual std::shared_ptr<Texture> GetSprite(EVideoTextureType spriteType) = 0;
};

class VideoTextureDataProvider final : public IVideoTextureDataProvider {
 public:
  static constexpr std::string_view PathForCurrency = "Video/";

  std::shared_ptr<Texture> GetSprite(EVideoTextureType spriteType) override;

 private:
  std::map<std::string, std::shared_ptr<Texture>> _cacheSprite;
};

}  // namespace ringfall::services
