#pragma once

#include "core/wallet/currency_type.h"
#include "kestrel/support/container.h"
#include "kestrel/support/json_mapper.h"

namespace kestrel {
class Texture;
}

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::shop {

// One skin of the catalogue. Everybody shares the record, and sees a change made to it.
struct ShopSkinData {
  // Also the end of its templates' paths and of its translation key, "SKIN_NAME_" + Name.
  std::string Name;
  std::shared_ptr<Texture> Icon;
  bool IsDefault = false;  // Owned from the start.
  // `Soft` is paid; `Ad` counts the videos to watch.
  core::ECurrencyType CurrencyType = core::ECurrencyType::Soft;
  int CurrencyValue = 0;
  int SortId = 0;  // The shop's tiles ascend by it.
  KESTREL_JSON(Name, Icon, IsDefault, CurrencyType, CurrencyValue, SortId);
};

// The skin catalogue. Reading it before it is loaded throws.
class IShopSkinsDataProvider {
 public:
  virtual ~IShopSkinsDataProvider() = default;

  virtual void LoadData(std::string_view skinsJsonPath) = 0;
  // Throws for an unknown name.
  virtual std::shared_ptr<ShopSkinData> GetShopSkinDataByName(const std::string& name) const = 0;
  // In the table's order.
  virtual std::vector<std::shared_ptr<ShopSkinData>> GetShopSkinDatas() const = 0;
};

class ShopSkinsDataProvider final : public IShopSkinsDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit ShopSkinsDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider);

  void LoadData(std::string_view skinsJsonPath) override;
  std::shared_ptr<ShopSkinData> GetShopSkinDataByName(const std::string& name) const override;
  std::vector<std::shared_ptr<ShopSkinData>> GetShopSkinDatas() const override;

 private:
  using Table = OrderedMap<std::string, std::shared_ptr<ShopSkinData>>;

  const Table& Skins() const;

  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  std::optional<Table> _skins;
};

}  // namespace ringfall::shop
