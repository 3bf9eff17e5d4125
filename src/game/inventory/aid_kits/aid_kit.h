#pragma once

#include "core/lifecycle/updatable.h"
#include "game/inventory/items/inventory_item.h"
#include "game/inventory/items/item_table.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

// From "Jsons/AidKits".
struct AidKitData {
  std::string Name;
  std::shared_ptr<Texture> Icon;
  // The seconds that a use takes.
  float Cooldown = 0;
  int RestoredHp = 0;
  // A use never heals above this.
  int MaxPlayerHp = 0;
  float RestoreTime = 0;
  // 0 to 1, for each backpack placed at the start of a match.
  float ChanceToDrop = 0;
  int Quantity = 0;
  KESTREL_JSON(Name, Icon, Cooldown, RestoredHp, MaxPlayerHp, RestoreTime, ChanceToDrop, Quantity);
};
using AidKitDataPtr = std::shared_ptr<const AidKitData>;

// Times its own use, while whoever started that passes the frames on to it.
class IAidKit : public virtual IInventoryItem, public core::IUpdatable {
 public:
  // With the kit's RestoredHp, MaxPlayerHp and RestoreTime.
  using FinishCallback = Delegate<int, int, float>;

  // From StartUse until StopUse, also once the time has run out.
  virtual bool InUse() const = 0;
  // 0 to 1.
  virtual float Progress() const = 0;
  virtual const AidKitDataPtr& AidKitData() const = 0;
  virtual void StartUse(FinishCallback onFinishUse) = 0;
  virtual void StopUse() = 0;
};

class AidKit final : public AbstractInventoryItem, public IAidKit {
 public:
  explicit AidKit(AidKitDataPtr aidKitData);

  bool InUse() const override { return _inUse; }
  float Progress() const override { return _progress; }
  const AidKitDataPtr& AidKitData() const override { return _aidKitData; }
  void StartUse(FinishCallback onFinishUse) override;
  void StopUse() override;
  void CustomUpdate(float deltaTime) override;

 private:
  bool _inUse = false;
  float _progress = 0;
  AidKitDataPtr _aidKitData;
  FinishCallback _onFinishUse;
  std::optional<float> _secondsLeft;
};

class IAidKitsDataProvider {
 public:
  virtual ~IAidKitsDataProvider() = default;

  virtual void LoadData(std::string_view aidKitsJsonPath) = 0;
  // Throws for an unknown key.
  virtual AidKitDataPtr GetAidKitData(const std::string& aidKitKey) const = 0;
  virtual std::vector<AidKitDataPtr> GetAllAidKitsData() const = 0;
};

class AidKitsDataProvider final : public IAidKitsDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit AidKitsDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider);

  void LoadData(std::string_view aidKitsJsonPath) override;
  AidKitDataPtr GetAidKitData(const std::string& aidKitKey) const override;
  std::vector<AidKitDataPtr> GetAllAidKitsData() const override;

 private:
  ItemTable<AidKitData> _table;
};

class IAidKitsFactory {
 public:
  virtual ~IAidKitsFactory() = default;

  virtual std::shared_ptr<IAidKit> CreateAidKit(const std::string& key) const = 0;
};

class AidKitsFactory final : public IAidKitsFactory {
 public:
  using Inject = Needs<IAidKitsDataProvider>;
  explicit AidKitsFactory(std::shared_ptr<IAidKitsDataProvider> provider);

  std::shared_ptr<IAidKit> CreateAidKit(const std::string& key) const override;

 private:
  std::shared_ptr<IAidKitsDataProvider> _provider;
};

}  // namespace ringfall::game
