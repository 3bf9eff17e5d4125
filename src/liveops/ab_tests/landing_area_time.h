#pragma once

#include "core/config/configs_provider.h"
#include "liveops/ab_tests/ab_test.h"

namespace ringfall::liveops {

// Tries another length of the wait before a Survival match. Matchmaking keeps the groups apart.
class IABTestLandingAreaTime {
 public:
  virtual ~IABTestLandingAreaTime() = default;

  // 0 until the group is settled.
  virtual int GroupId() const = 0;
  virtual void Initialize() = 0;
};

class ABTestLandingAreaTime final : public IABTestLandingAreaTime, public ABTest {
 public:
  static constexpr float LandingAreaAlternateDuration = 30;  // Seconds.

  using Inject = Needs<core::IMainConfig, IABTestsInternalDataProvider,
                       IABTestsExternalDataProvider, IABTestsGroupsStorage>;
  ABTestLandingAreaTime(std::shared_ptr<core::IMainConfig> config,
                        std::shared_ptr<IABTestsInternalDataProvider> builtIn,
                        std::shared_ptr<IABTestsExternalDataProvider> remote,
                        std::shared_ptr<IABTestsGroupsStorage> groups);

  int GroupId() const override { return _groupId; }
  void Initialize() override { SettleGroup(); }

 private:
  void ApplyGroup(int group) override;

  std::shared_ptr<core::IMainConfig> _config;
  int _groupId = 0;
};

}  // namespace ringfall::liveops
