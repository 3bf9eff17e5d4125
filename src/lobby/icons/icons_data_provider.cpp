/*
 * Loads currency pictures by a path built from the currency's name, and keeps each result.
 */
#include "lobby/icons/icons_data_provider.h"

#include "kestrel/io/resources.h"
#include "kestrel/render/texture.h"

namespace ringfall::lobby {

using core::ECurrencyType;

std::shared_ptr<Texture> IconsDataProvider::GetCurrencyBigSprite(ECurrencyType currencyType) {
  // For Soft this gives "CurrencyIcons/SoftBig"; the small picture is "CurrencyIcons/Soft".
  return GetSpriteInternal(PathForCurrency + EnumName(currencyType) + SufixBigCurrency);
}

std::shared_ptr<Texture> IconsDataProvider::GetCurrencySprite(ECurrencyType currencyType) {
  return GetSpriteInternal(PathForCurrency + EnumName(currencyType));
}

std::shared_ptr<Texture> IconsDataProvider::GetSpriteInternal(const std::string& path) {
  const auto [entry, isNew] = _cacheSprite.try_emplace(path);
  if (isNew) {
    // A null result stays in the map, so a missing picture is not looked up again.
    entry->second = Resources::Load<Texture>(path);
  }
  return entry->second;
}

}  // namespace ringfall::lobby
