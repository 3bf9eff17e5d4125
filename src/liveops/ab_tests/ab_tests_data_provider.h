#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"
#include "liveops/ab_tests/ab_test_type.h"
#include "services/plugins/remote/remote_table.h"

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::liveops {

// The definition of one test.
struct ABTestData {
  int Id = 0;        // An EABTestType.
  std::string Name;  // For people only.
  bool Enabled = false;
  int DefaultGroup = 0;  // Serves while this test, or all tests, are switched off.
  KESTREL_JSON(Id, Name, Enabled, DefaultGroup);
};

class IABTestsDataProvider {
 public:
  virtual ~IABTestsDataProvider() = default;

  // The first definition of the test, if any.
  virtual std::optional<ABTestData> GetData(EABTestType testType) const = 0;
};

// The built-in definitions. Reading them before they are loaded throws.
class IABTestsInternalDataProvider : public IABTestsDataProvider {
 public:
  virtual void LoadData(std::string_view jsonAssetPath) = 0;
};

// The remote definitions, which take the built-in ones' place. Disposal only drops the listeners.
class IABTestsExternalDataProvider : public IABTestsDataProvider, public virtual IDisposable {
 public:
  // Raised when a load has ended, well or badly; maybe during LoadData.
  Event<> OnLoaded;

  virtual bool IsLoaded() const = 0;
  virtual bool IsLoadFail() const = 0;
  virtual void LoadData() = 0;
};

class ABTestsInternalDataProvider final : public IABTestsInternalDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit ABTestsInternalDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resources);

  void LoadData(std::string_view jsonAssetPath) override;
  std::optional<ABTestData> GetData(EABTestType testType) const override;

 private:
  std::shared_ptr<core::IKestrelResourceProvider> _resources;
  std::optional<std::vector<ABTestData>> _tests;
};

class ABTestsExternalDataProvider final : public IABTestsExternalDataProvider, public Listener {
 public:
  using Inject = Needs<services::ISecurityDataProvider, services::IExternalConfigProvider>;
  ABTestsExternalDataProvider(std::shared_ptr<services::ISecurityDataProvider> security,
                              std::shared_ptr<services::IExternalConfigProvider> configs);

  bool IsLoaded() const override { return _tests.has_value(); }
  bool IsLoadFail() const override { return _isLoadFail; }
  void LoadData() override;
  std::optional<ABTestData> GetData(EABTestType testType) const override;
  void Dispose() override { OnLoaded.Clear(); }

 private:
  void Receive(const std::optional<std::vector<ABTestData>>& tests);

  services::RemoteTable<ABTestData> _document;
  std::optional<std::vector<ABTestData>> _tests;
  bool _isLoadFail = false;
};

}  // namespace ringfall::liveops
