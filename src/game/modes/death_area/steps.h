#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/json_mapper.h"

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::game {

// Times are in seconds.
struct DeathAreaStepData {
  // With 0 the centre stays where it is.
  int StepIndex = 0;
  float DecreaseTime = 0;
  // The diameter after this step, as a share of the first.
  float TargetRadius = 0;
  // Mind the names: this pause follows the shrink, and DelayAfter precedes it.
  float DelayBefore = 0;
  float DelayAfter = 0;
  // Hit points a second outside the zone, from the start of this shrink.
  float Damage = 0;
  KESTREL_JSON(StepIndex, DecreaseTime, TargetRadius, DelayBefore, DelayAfter, Damage);
};

// The zone's steps, by number. The zone runs them from 0 up to the first that is missing.
class IDeathAreaDataProvider {
 public:
  virtual ~IDeathAreaDataProvider() = default;
  // A failure leaves the table as it was.
  virtual void LoadData(std::string_view jsonPath) = 0;
  virtual std::optional<DeathAreaStepData> GetStepData(int index) const = 0;
};

class DeathAreaDataProvider final : public IDeathAreaDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit DeathAreaDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
      : _resourceProvider(std::move(resourceProvider)) {}

  void LoadData(std::string_view jsonPath) override;
  std::optional<DeathAreaStepData> GetStepData(int index) const override;

 private:
  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  OrderedMap<int, DeathAreaStepData> _stepDatas;
};

}  // namespace ringfall::game
