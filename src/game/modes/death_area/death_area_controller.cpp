/*
 * Runs the zone through its table of steps as a coroutine: wait, agree on a centre, shrink towards
 * it, wait again. The master finds the centre and publishes it as a room property, and the other
 * clients hold the step until that property changes. The position, the factor and the change flag
 * are shared by all the routines, and each shrink starts from what the last one left.
 * BinderInitialize comes first, then Initialize, then Run.
 */
#include "game/modes/death_area/death_area_controller.h"

#include "core/lifecycle/kestrel_api.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/registry/characters_storage.h"
#include "game/hud/clock/game_time_provider.h"
#include "game/modes/death_area/finder_points.h"
#include "kestrel/support/log.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::game {

using Self = DeathAreaController;

DeathAreaController::DeathAreaController(
    std::shared_ptr<ICharactersStorage> charactersStorage,
    std::shared_ptr<IDeathAreaDataProvider> dataProvider,
    std::shared_ptr<core::IKestrelAPI> kestrelAPI,
    std::shared_ptr<services::INetworkProperties> networkProperties,
    std::shared_ptr<IGameTimeProvider> gameTimeProvider)
    : _charactersStorage(std::move(charactersStorage)),
      _dataProvider(std::move(dataProvider)),
      _kestrelAPI(std::move(kestrelAPI)),
      _networkProperties(std::move(networkProperties)),
      _gameTimeProvider(std::move(gameTimeProvider)) {}

void DeathAreaController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  // The view's answer to GetPositionFromLogic arrives here and becomes the first centre.
  _binder->AddListenerVector3(LogicUnit::SetPositionFromView, this,
                              [this](Vec3 position) { _position = position; });
}

void DeathAreaController::Initialize(float startSize) {
  _networkProperties->SubscribeChangeProperty(DeathAreaStepRunProperty,
                                              {this, &Self::OnChangeProperty});
  // Subscribing has reported a change that is none.
  _changeProperty = false;
  _startDiameter = startSize;
  // Needs the binder already set, and the view's listener on it.
  _binder->InvokeEvent(LogicUnit::GetPositionFromLogic);
}

void DeathAreaController::Run() {
  _changeProperty = false;
  // A second call while the steps are running starts no second coroutine.
  if (!std::exchange(_runProcess, true)) {
    _kestrelAPI->StartCoroutineDelegate(RunProcess());
  }
}

bool DeathAreaController::CheckPointInRadius(const Vec3& point) const {
  const float radius = Diameter() / 2;
  // Comparing squares saves the root. Before Run the diameter is 0, and no point is inside.
  return SquaredLength(Flat(point - _position)) < radius * radius;
}

Routine DeathAreaController::RunProcess() {
  // From here on Diameter() is the full starting size instead of 0.
  _factor = 1;
  for (int number = 0; _dataProvider->GetStepData(number); ++number) {
    // A copy, because GetStepData returns a temporary and the step is needed across many frames.
    const DeathAreaStepData step = *_dataProvider->GetStepData(number);
    co_await Wait(step.DelayAfter);
    co_await RunningStep(step);
    co_await Wait(step.DelayBefore);
    // Cleared at the end of a step rather than at the start of the next, so a centre that arrives
    // during this client's opening pause still counts.
    _changeProperty = false;
  }
  Finish();
}

Routine DeathAreaController::Wait(float seconds) {
  // The end is fixed on the match clock, so uneven frames add no drift. A pause of 0 returns
  // without giving up a frame.
  const auto end = _gameTimeProvider->GameTime() + seconds;
  while (_gameTimeProvider->GameTime() < end) {
    co_await NextFrame();
  }
}

Routine DeathAreaController::RunningStep(DeathAreaStepData data) {
  Show();
  // A client that becomes the master while it waits takes the choice over.
  while (!_changeProperty && !_networkProperties->LocalPlayerIsMaster()) {
    co_await NextFrame();
  }
  Vec3 pointTo;
  // A published centre wins even if this client is the master by now, so the room keeps to one
  // choice.
  if (_changeProperty) {
    pointTo = PublishedPosition();
  } else {
    pointTo = FindPosition(data);
    _networkProperties->SetProperty(DeathAreaStepRunProperty, pointTo);
  }
  // Set before the shrink, so the new damage holds while the wall is moving.
  SetDeathAreaDamage(data.Damage);
  co_await Shrink(data, pointTo);
}

Routine DeathAreaController::Shrink(DeathAreaStepData data, Vec3 pointTo) {
  const Vec3 pointFrom = _position;
  const float factorFrom = _factor;
  const auto startTime = _gameTimeProvider->GameTime();
  // The condition sees the elapsed time of the previous pass, so the pass that reaches
  // DecreaseTime is still carried out. A time of 0 skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < data.DecreaseTime;) {
    elapsed = static_cast<float>(_gameTimeProvider->GameTime() - startTime);
    const float progress = elapsed / data.DecreaseTime;
    // Halfway from 1 to 0.5 the factor is 0.75, so a zone that began 200 wide is then 150 wide.
    _factor = Lerp(factorFrom, data.TargetRadius, progress);
    _binder->InvokeEvent(LogicUnit::SetSize, Diameter());
    MoveTo(Lerp(pointFrom, pointTo, progress));
    co_await NextFrame();
  }
}

void DeathAreaController::Finish() {
  MoveTo(HidePosition());
  // The same listener and method as in Initialize identify the subscription to remove.
  _networkProperties->UnSubscribeChangeProperty(DeathAreaStepRunProperty,
                                                {this, &Self::OnChangeProperty});
  _runProcess = false;
}

// The coming zone stays within the present one.
Vec3 DeathAreaController::FindPosition(const DeathAreaStepData& data) const {
  if (data.StepIndex == 0) {
    return _position;
  }
  // The shift is the difference between the present and the coming radius. From 200 wide at factor
  // 1 to a target of 0.5, both the new radius and the shift are 50, which together make the
  // present radius of 100.
  DeathAreaFinderPoints finder({_position.x, _position.z}, _startDiameter * data.TargetRadius / 2,
                               _startDiameter * (_factor - data.TargetRadius) / 2,
                               _charactersStorage->CharactersCount());
  for (const auto& character : _charactersStorage->GetCharacters()) {
    finder.AddPointXZ(character->Position());
  }
  const Vec2 centre = finder.GetMinPoints();
  // The finder works on the ground plane, so its y is the world's z, and the height is carried
  // over.
  return {centre.x, _position.y, centre.y};
}

Vec3 DeathAreaController::PublishedPosition() const {
  const auto value = _networkProperties->GetProperty(DeathAreaStepRunProperty);
  const Vec3* centre = value.TryAs<Vec3>();
  // Rejects a value of another type, one too far away, and a NaN, whose comparison is false. The
  // zone then shrinks around its present centre.
  if (centre && Distance(*centre, _position) <= _startDiameter) {
    return *centre;
  }
  Log::Warning("Warning. Network property {} is not a place on the map.", DeathAreaStepRunProperty);
  return _position;
}

void DeathAreaController::Show() {
  // Only the first step gets through; later ones change the size by SetSize.
  if (!std::exchange(_isShow, true)) {
    _binder->InvokeEvent(LogicUnit::Show, Diameter());
    OnChangeShow(true);
  }
}

void DeathAreaController::MoveTo(const Vec3& position) {
  _position = position;
  _binder->InvokeEvent(LogicUnit::SetPosition, position);
}

// Only local characters suffer it, but the bots may become local in the middle of a step.
void DeathAreaController::SetDeathAreaDamage(float damage) const {
  for (const auto& character : _charactersStorage->GetCharacters()) {
    character->AvatarHittingController()->SetDeathAreaDamage(damage);
  }
}

}  // namespace ringfall::game
