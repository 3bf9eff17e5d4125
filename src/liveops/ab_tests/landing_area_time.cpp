/*
 * Applies the landing area test by overriding one config value for group 1, while GroupId reports
 * the applied group in either case.
 */
#include "liveops/ab_tests/landing_area_time.h"

namespace ringfall::liveops {

ABTestLandingAreaTime::ABTestLandingAreaTime(std::shared_ptr<core::IMainConfig> config,
                                             std::shared_ptr<IABTestsInternalDataProvider> builtIn,
                                             std::shared_ptr<IABTestsExternalDataProvider> remote,
                                             std::shared_ptr<IABTestsGroupsStorage> groups)
    : ABTest(EABTestType::LandingAreaTimeTest, std::move(builtIn), std::move(remote),
             std::move(groups)),
      _config(std::move(config)) {}

void ABTestLandingAreaTime::ApplyGroup(int group) {
  _groupId = group;
  if (group == 1) {
    // Other groups write nothing, so the duration already in the config stands for them.
    _config->SetValue(core::EConfigProperty::RoomLandingAreaDuration, LandingAreaAlternateDuration);
  }
}

}  // namespace ringfall::liveops
