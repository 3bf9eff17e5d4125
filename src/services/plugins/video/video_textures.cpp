/*
 * Loads each picture on its first request and keeps the result under its path, a null included, so
 * a missing resource is not looked for again.
 */
#include "services/plugins/video/video_textures.h"

#include "kestrel/io/resources.h"
#include "kestrel/render/texture.h"

namespace ringfall::services {

std::shared_ptr<Texture> VideoTextureDataProvider::GetSprite(EVideoTextureType spriteType) {
  const std::string path = fmt::format("{}{}", PathForCurrency, spriteType);
  if (!_cacheSprite.contains(path)) {
    _cacheSprite[path] = Resources::Load<Texture>(path);
  }
  return _cacheSprite[path];
}

}  // namespace ringfall::services
