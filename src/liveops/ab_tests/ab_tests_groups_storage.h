#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/json_mapper.h"
#include "liveops/ab_tests/ab_test_type.h"
#include "services/plugins/store/stored_remainder.h"

namespace ringfall::services {
class IPlayerPrefsSecure;
}

namespace ringfall::liveops {

class IAnalyticsEvents;

struct ABTestGroupData {
  int Id = 0;  // An EABTestType.
  int GroupValue = 0;
  KESTREL_JSON(Id, GroupValue);
};

// This device's group in each test: drawn once, reported once, and kept for good.
class IABTestsGroupsStorage {
 public:
  virtual ~IABTestsGroupsStorage() = default;

  virtual void Load() = 0;
  virtual int GetGroupOrCreateNew(EABTestType testType) = 0;
};

class ABTestsGroupsStorage final : public IABTestsGroupsStorage {
 public:
  static constexpr int PlayersGroupsCount = 2;

  using Inject = Needs<IAnalyticsEvents, services::IPlayerPrefsSecure>;
  ABTestsGroupsStorage(std::shared_ptr<IAnalyticsEvents> analyticsEvents,
                       std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs);

  void Load() override;
  int GetGroupOrCreateNew(EABTestType testType) override;

 private:
  using Groups = std::vector<ABTestGroupData>;

  std::shared_ptr<IAnalyticsEvents> _analyticsEvents;
  std::shared_ptr<services::IPlayerPrefsSecure> _playerPrefs;
  Groups _groups;
  // Stored groups that this version cannot read, written back with the others.
  services::StoredRemainder _unread;
};

}  // namespace ringfall::liveops
