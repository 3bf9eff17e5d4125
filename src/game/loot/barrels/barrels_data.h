/*
 * Holds the barrel settings and gives them out by type. LoadData must succeed before the first
 * GetBarrelData, and a later load replaces the whole set.
 */
#pragma once

#include <map>
#include <optional>

#include "kestrel/support/container.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/json_mapper.h"

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::game {

KESTREL_ENUM(EBarrelType, Standard);

// From "Jsons/Barrels".
struct BarrelsData {
  EBarrelType Type{};
  int Hp = 0;
  // Done to a character that touches the barrel. It falls to nothing over Radius metres.
  int MaxDamage = 0;
  // Must be above 0, as the blast damage is divided by it.
  float Radius = 0;

  KESTREL_JSON(Type, Hp, MaxDamage, Radius);
};

class IBarrelsInfoDataProvider {
 public:
  virtual ~IBarrelsInfoDataProvider() = default;

  virtual void LoadData(std::string_view assetPath) = 0;
  // Throws when nothing is loaded or the type has no record. The reference points into the loaded
  // set, so copy the record if it must outlive another LoadData.
  virtual const BarrelsData& GetBarrelData(EBarrelType barrelType) const = 0;
};

class BarrelsInfoDataProvider final : public IBarrelsInfoDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit BarrelsInfoDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resources)
      : _resourceProvider(std::move(resources)) {}

  void LoadData(std::string_view assetPath) override;
  const BarrelsData& GetBarrelData(EBarrelType barrelType) const override;

 private:
  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  // Has no value until a load succeeds, which differs from a loaded table with no records.
  std::optional<std::map<EBarrelType, BarrelsData>> _barrelsData;
};

}  // namespace ringfall::game
