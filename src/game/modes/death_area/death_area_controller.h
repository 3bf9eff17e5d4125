#pragma once

#include "game/modes/death_area/death_area.h"
#include "game/modes/death_area/steps.h"
#include "kestrel/scene/routine.h"

namespace ringfall::core {
class IKestrelAPI;
}
namespace ringfall::services {
class INetworkProperties;
}

namespace ringfall::game {

class ICharactersStorage;
class IGameTimeProvider;

// Every client runs the steps on its own match clock. The master chooses each new centre, and a
// shrink starts when the room has heard of it.
class DeathAreaController final : public IDeathAreaController, public Listener {
 public:
  // The room property that holds the centre of the shrink that is starting.
  static constexpr const char* DeathAreaStepRunProperty = "DeathAreaStepRun";

  using Inject = Needs<ICharactersStorage, IDeathAreaDataProvider, core::IKestrelAPI,
                       services::INetworkProperties, IGameTimeProvider>;
  DeathAreaController(std::shared_ptr<ICharactersStorage> charactersStorage,
                      std::shared_ptr<IDeathAreaDataProvider> dataProvider,
                      std::shared_ptr<core::IKestrelAPI> kestrelAPI,
                      std::shared_ptr<services::INetworkProperties> networkProperties,
                      std::shared_ptr<IGameTimeProvider> gameTimeProvider);

  // Where the zone goes after its last step: off the map, so that nobody is safe.
  Vec3 HidePosition() const { return -kRight * _startDiameter; }

  bool IsShow() const override { return _isShow; }
  float Diameter() const override { return _startDiameter * _factor; }
  Vec3 Position() const override { return _position; }
  void Initialize(float startSize) override;
  void Run() override;
  bool CheckPointInRadius(const Vec3& point) const override;
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Dispose() override { OnChangeShow.Clear(); }

 private:
  Routine RunProcess();
  Routine Wait(float seconds);
  Routine RunningStep(DeathAreaStepData data);
  Routine Shrink(DeathAreaStepData data, Vec3 pointTo);
  void Finish();

  void OnChangeProperty() { _changeProperty = true; }
  Vec3 FindPosition(const DeathAreaStepData& data) const;
  Vec3 PublishedPosition() const;
  void Show();
  void MoveTo(const Vec3& position);
  void SetDeathAreaDamage(float damage) const;

  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<IDeathAreaDataProvider> _dataProvider;
  std::shared_ptr<core::IKestrelAPI> _kestrelAPI;
  std::shared_ptr<services::INetworkProperties> _networkProperties;
  std::shared_ptr<IGameTimeProvider> _gameTimeProvider;
  core::BinderRef<LogicUnit> _binder;
  bool _isShow = false;
  bool _runProcess = false;
  // The room has heard of a centre since the last step ended.
  bool _changeProperty = false;
  Vec3 _position{0};
  float _startDiameter = 0;
  // The present diameter's share of the first.
  float _factor = 0;
};

}  // namespace ringfall::game
