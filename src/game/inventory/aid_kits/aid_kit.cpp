/*
 * Times the use of an aid kit and creates kits from a loaded table. The owner starts a use and
 * passes the frames in, and when the time is up the callback receives the healing values; the kit
 * itself heals nobody. The factory gets the data for a key from the provider and wraps it in a new
 * kit with its own timer.
 */
#include "game/inventory/aid_kits/aid_kit.h"

namespace ringfall::game {

// The base is built before the member, so aidKitData is read here before it is moved from.
AidKit::AidKit(AidKitDataPtr aidKitData)
    : AbstractInventoryItem(std::make_shared<InventoryItemData>(
          aidKitData->Name, aidKitData->Icon, EInventoryItemType::AidKit, aidKitData->Quantity)),
      _aidKitData(std::move(aidKitData)) {}

void AidKit::StartUse(FinishCallback onFinishUse) {
  _inUse = true;
  _onFinishUse = std::move(onFinishUse);
  _secondsLeft = _aidKitData->Cooldown;
}

void AidKit::StopUse() {
  _inUse = false;
  _onFinishUse = nullptr;
  _secondsLeft.reset();
}

void AidKit::CustomUpdate(float deltaTime) {
  if (!_secondsLeft) {
    return;
  }
  // With a Cooldown of 4 and 1 second left, 1 - 1 / 4 gives 0.75. A Cooldown of 0 skips the
  // division, and the use ends in its first update.
  if (_aidKitData->Cooldown != 0) {
    _progress = 1 - *_secondsLeft / _aidKitData->Cooldown;
  }
  *_secondsLeft -= deltaTime;
  if (*_secondsLeft <= 0) {
    // Cleared before the callback, so that a use finishes once and a new use started inside the
    // callback keeps its time.
    _secondsLeft.reset();
    _onFinishUse(_aidKitData->RestoredHp, _aidKitData->MaxPlayerHp, _aidKitData->RestoreTime);
  }
}

AidKitsDataProvider::AidKitsDataProvider(
    std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
    : _table(std::move(resourceProvider), "aidKitKey") {}

void AidKitsDataProvider::LoadData(std::string_view aidKitsJsonPath) {
  _table.Load(aidKitsJsonPath);
}

AidKitDataPtr AidKitsDataProvider::GetAidKitData(const std::string& aidKitKey) const {
  return _table.Get(aidKitKey);
}

std::vector<AidKitDataPtr> AidKitsDataProvider::GetAllAidKitsData() const {
  return _table.All();
}

AidKitsFactory::AidKitsFactory(std::shared_ptr<IAidKitsDataProvider> provider)
    : _provider(std::move(provider)) {}

std::shared_ptr<IAidKit> AidKitsFactory::CreateAidKit(const std::string& key) const {
  return std::make_shared<AidKit>(_provider->GetAidKitData(key));
}

}  // namespace ringfall::game
