/*
 * Serves A/B test definitions from two sources, one read from a JSON asset and one received
 * through a RemoteTable. Each provider keeps its table in an optional, so a table that loaded
 * empty differs from one that never loaded. Both search through FindTest, but before loading the
 * built-in provider throws while the remote one just finds nothing.
 */
#include "liveops/ab_tests/ab_tests_data_provider.h"

#include "core/providers/json_table.h"

namespace ringfall::liveops {
namespace {

// Returns a copy, so a result stays valid when the table is loaded again.
std::optional<ABTestData> FindTest(const std::vector<ABTestData>& tests, EABTestType testType) {
  const auto found = std::ranges::find(tests, static_cast<int>(testType), &ABTestData::Id);
  return found == tests.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

ABTestsInternalDataProvider::ABTestsInternalDataProvider(
    std::shared_ptr<core::IKestrelResourceProvider> resources)
    : _resources(std::move(resources)) {}

void ABTestsInternalDataProvider::LoadData(std::string_view jsonAssetPath) {
  _tests = core::LoadTable<std::vector<ABTestData>>(*_resources, jsonAssetPath);
}

std::optional<ABTestData> ABTestsInternalDataProvider::GetData(EABTestType testType) const {
  if (!_tests) {
    throw Error("Error. Data not loaded.");
  }
  return FindTest(*_tests, testType);
}

ABTestsExternalDataProvider::ABTestsExternalDataProvider(
    std::shared_ptr<services::ISecurityDataProvider> security,
    std::shared_ptr<services::IExternalConfigProvider> configs)
    : _document(services::EConfigType::ABTests, std::move(configs), std::move(security)) {}

void ABTestsExternalDataProvider::LoadData() {
  _document.Load({this, &ABTestsExternalDataProvider::Receive});
}

std::optional<ABTestData> ABTestsExternalDataProvider::GetData(EABTestType testType) const {
  return _tests ? FindTest(*_tests, testType) : std::nullopt;
}

void ABTestsExternalDataProvider::Receive(const std::optional<std::vector<ABTestData>>& tests) {
  if (tests) {
    _tests = tests;
  } else {
    // A failed load leaves the definitions of an earlier one in place.
    _isLoadFail = true;
  }
  // Comes last, so that listeners already see the new table or the failure flag.
  OnLoaded();
}

}  // namespace ringfall::liveops
