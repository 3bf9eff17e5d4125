/*
 * Serves each currency's picture in a normal and a big form, loading it on first request and
 * sharing the same texture afterwards.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/wallet/currency_type.h"

namespace kestrel {
class Texture;
}

namespace ringfall::lobby {

// The currencies' pictures; null for a currency that has none.
class IIconsDataProvider {
 public:
  virtual ~IIconsDataProvider() = default;

  virtual std::shared_ptr<Texture> GetCurrencyBigSprite(core::ECurrencyType currencyType) = 0;
  virtual std::shared_ptr<Texture> GetCurrencySprite(core::ECurrencyType currencyType) = 0;
};

class IconsDataProvider final : public IIconsDataProvider {
 public:
  // The rest of the path is the enumerator's name, so renaming a currency means renaming its
  // pictures.
  static constexpr const char* PathForCurrency = "CurrencyIcons/";
  static constexpr const char* SufixBigCurrency = "Big";

  std::shared_ptr<Texture> GetCurrencyBigSprite(core::ECurrencyType currencyType) override;
  std::shared_ptr<Texture> GetCurrencySprite(core::ECurrencyType currencyType) override;

 private:
  std::shared_ptr<Texture> GetSpriteInternal(const std::string& path);

  // Keyed by full path, so the two forms have separate entries. Nothing is removed, so textures
  // live as long as the provider.
  std::map<std::string, std::shared_ptr<Texture>> _cacheSprite;
};

}  // namespace ringfall::lobby
