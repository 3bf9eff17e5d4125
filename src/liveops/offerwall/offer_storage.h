/*
 * Declares the record of taken offers, which the picker reads and the offerwall controller
 * changes. The state lives in memory between Initialize and Save, so a change that is not saved
 * lasts only as long as the object.
 */
#pragma once

#include "kestrel/support/container.h"
#include "liveops/offerwall/bool_array.h"
#include "services/plugins/store/stored_remainder.h"

namespace ringfall::services {
class IPlayerPrefsSecure;
}

namespace ringfall::liveops {

// Which offers this device has taken, and when it took the last. Only Save writes to the store.
class IOfferwallStorage {
 public:
  virtual ~IOfferwallStorage() = default;

  virtual int LastNumberLaunch() const = 0;
  // Seconds of play.
  virtual int LastTotalTime() const = 0;

  virtual void Initialize() = 0;
  // True for an offer that was taken.
  virtual bool GetOfferShowState(int id) const = 0;
  // Throws for a negative id, where GetOfferShowState just answers false.
  virtual void SetOfferShowState(int id, bool state) = 0;
  // Takes running totals, not differences; OfferPicker subtracts them from the current totals.
  virtual void SetLastShow(int numberLaunch, int totalTime) = 0;
  virtual void Save() = 0;
};

class OfferwallStorage final : public IOfferwallStorage {
 public:
  // With another key the earlier record would not be found, and offers already taken would come up
  // again.
  static constexpr std::string_view kPrefsKey = "OfferwallStorage.Data";

  using Inject = Needs<services::IPlayerPrefsSecure>;
  explicit OfferwallStorage(std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs)
      : _playerPrefs(std::move(playerPrefs)) {}

  int LastNumberLaunch() const override { return _lastNumberLaunch; }
  int LastTotalTime() const override { return _lastTotalTime; }

  void Initialize() override;
  bool GetOfferShowState(int id) const override { return id >= 0 && _takenOffers[id]; }
  void SetOfferShowState(int id, bool state) override;
  void SetLastShow(int numberLaunch, int totalTime) override;
  void Save() override;

 private:
  std::shared_ptr<services::IPlayerPrefsSecure> _playerPrefs;
  BoolArray _takenOffers;
  int _lastNumberLaunch = 0;
  int _lastTotalTime = 0;
  // Filled while loading and handed back to the store by Save, so it has to live as long as the
  // storage.
  services::StoredRemainder _unread;
};

}  // namespace ringfall::liveops
