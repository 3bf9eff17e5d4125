/*
 * Takes a test's definition from the remote data, or from the built-in data if the load failed,
 * and hands the resulting group to ApplyGroup. Until the load is decided, SettleGroup subscribes
 * itself to run again.
 */
#include "liveops/ab_tests/ab_test.h"

#include "liveops/ab_tests/ab_tests_data_provider.h"
#include "liveops/ab_tests/ab_tests_groups_storage.h"

namespace ringfall::liveops {

ABTest::ABTest(EABTestType type, std::shared_ptr<IABTestsInternalDataProvider> builtIn,
               std::shared_ptr<IABTestsExternalDataProvider> remote,
               std::shared_ptr<IABTestsGroupsStorage> groups)
    : _type(type),
      _builtIn(std::move(builtIn)),
      _remote(std::move(remote)),
      _groups(std::move(groups)) {}

void ABTest::SettleGroup() {
  if (_remote->IsLoadFail()) {
    SettleFrom(*_builtIn);
  } else if (_remote->IsLoaded()) {
    SettleFrom(*_remote);
  } else {
    _remote->OnLoaded.Add(this, &ABTest::SettleGroup);
  }
}

void ABTest::SettleFrom(const IABTestsDataProvider& definitions) {
  const auto all = definitions.GetData(EABTestType::AllTests);
  const auto own = definitions.GetData(_type);
  if (all && own) {
    const bool isRunning = all->Enabled && own->Enabled;
    // The groups storage is asked only while both this test and AllTests are enabled; otherwise
    // the definition's default group applies.
    ApplyGroup(isRunning ? _groups->GetGroupOrCreateNew(_type) : own->DefaultGroup);
  }
}

}  // namespace ringfall::liveops
