#pragma once

#include "kestrel/support/container.h"
#include "liveops/ab_tests/ab_test_type.h"

namespace ringfall::liveops {

class IABTestsDataProvider;
class IABTestsExternalDataProvider;
class IABTestsGroupsStorage;
class IABTestsInternalDataProvider;

// Base of every test: it settles the group, and the test applies it.
class ABTest : public Listener {
 protected:
  ABTest(EABTestType type, std::shared_ptr<IABTestsInternalDataProvider> builtIn,
         std::shared_ptr<IABTestsExternalDataProvider> remote,
         std::shared_ptr<IABTestsGroupsStorage> groups);

  // Waits for the remote document's load to end. Without a definition of this test and of
  // `AllTests`, no group is ever applied.
  void SettleGroup();
  virtual void ApplyGroup(int group) = 0;

 private:
  void SettleFrom(const IABTestsDataProvider& definitions);

  EABTestType _type;
  std::shared_ptr<IABTestsInternalDataProvider> _builtIn;
  std::shared_ptr<IABTestsExternalDataProvider> _remote;
  std::shared_ptr<IABTestsGroupsStorage> _groups;
};

}  // namespace ringfall::liveops
