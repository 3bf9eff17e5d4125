/*
 * Keeps the group of each A/B test in memory and in the secure prefs. A known test returns its
 * stored group with no event and no write. Load has to run before the first GetGroupOrCreateNew:
 * on an empty list every test counts as new, so it would be drawn and reported again, and the save
 * would replace the stored groups.
 */
#include "liveops/ab_tests/ab_tests_groups_storage.h"

#include "kestrel/support/random.h"
#include "liveops/analytics/analytics_events.h"
#include "services/plugins/store/stored_json.h"

namespace ringfall::liveops {
namespace {

constexpr std::string_view kPrefsKey = "ABTestsGroups";

}  // namespace

ABTestsGroupsStorage::ABTestsGroupsStorage(
    std::shared_ptr<IAnalyticsEvents> analyticsEvents,
    std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs)
    : _analyticsEvents(std::move(analyticsEvents)), _playerPrefs(std::move(playerPrefs)) {}

void ABTestsGroupsStorage::Load() {
  // Nothing stored means an empty list.
  _groups = services::LoadStored<Groups>(*_playerPrefs, kPrefsKey, _unread).value_or(Groups());
}

int ABTestsGroupsStorage::GetGroupOrCreateNew(EABTestType testType) {
  const int id = static_cast<int>(testType);
  if (const auto known = std::ranges::find(_groups, id, &ABTestGroupData::Id);
      known != _groups.end()) {
    return known->GroupValue;
  }
  const int group = Random::Current().Range(0, PlayersGroupsCount);
  // Added before the save, because SaveStored is given the whole list.
  _groups.push_back({id, group});
  _analyticsEvents->SendEventABTestStart(testType, group);
  services::SaveStored(*_playerPrefs, kPrefsKey, _groups, _unread);
  return group;
}

}  // namespace ringfall::liveops
