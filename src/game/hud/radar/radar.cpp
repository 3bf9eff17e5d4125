/*
 * Works out each frame what the radar shows around the player and sends it to the view.
 * CustomUpdate sorts the living characters' markers into near and far, then sends them with the
 * player's place on the map and the death area. Offsets are in units of Radius, so the view needs
 * no metres. BinderInitialize has to come first, then Initialize, then Show and the updates, which
 * use the player.
 */
#include "game/hud/radar/radar.h"

#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/hud/map/map_point_view.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/modes/death_area/death_area.h"

namespace ringfall::game {

void RadarPointsData::Crear() {
  // Clearing a vector keeps its capacity, so refilling the lists each frame seldom allocates.
  HiddenPoints.clear();
  ShowedPoints.clear();
}

RadarController::RadarController(std::shared_ptr<ICharactersStorage> charactersStorage,
                                 std::shared_ptr<core::IPoolWrapper> poolWrapper,
                                 std::shared_ptr<IHudController> hudController,
                                 std::shared_ptr<IDeathAreaController> deathArea,
                                 std::shared_ptr<IGameWindowFsm> windowFsm)
    : _markers(std::move(charactersStorage), std::move(poolWrapper)),
      _hudController(std::move(hudController)),
      _deathArea(std::move(deathArea)),
      _windowFsm(std::move(windowFsm)) {}

void RadarController::BinderInitialize(core::BinderRef<ERadarLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(ERadarLogicUnit::OnClickRadar, this,
                             [this] { _windowFsm->Advance(EGameWindowType::FullScreenMap); });
}

void RadarController::Initialize(std::shared_ptr<IPlayer> player, const Vec3& northEast,
                                 const Vec3& southWest) {
  _player = std::move(player);
  _field = {northEast, southWest};
  _deathArea->OnChangeShow.Add(this, &RadarController::SendDeathAreaEnable);
  // The share of the map picture that the radar covers: on a field 600 metres wide it is 2 * 75 /
  // 600 = 0.25.
  _binder->InvokeEvent(ERadarLogicUnit::SetMapSize, 2 * Radius / _field.Size());
}

void RadarController::Show() {
  // Sets the flag and tests its old value in one step, so a second Show does not start the markers
  // again. The flag also has to be set before SendDeathAreaEnable, which sends nothing while it is
  // false.
  if (std::exchange(_isShow, true)) {
    return;
  }
  _markers.Start(_player->Id(), {this, [this](MapPointView* marker) {
                                   _binder->InvokeEvent(ERadarLogicUnit::Add, marker);
                                 }});
  // Changes to the death area are not sent while the radar is closed, so the present state is sent
  // on opening.
  SendDeathAreaEnable();
  _hudController->SetElementState(EHudControllerElement::Radar, true);
}

void RadarController::Close() {
  if (std::exchange(_isShow, false)) {
    _markers.Stop();
    _hudController->SetElementState(EHudControllerElement::Radar, false);
  }
}

void RadarController::Dispose() {
  _markers.Abandon();
  _deathArea->OnChangeShow.RemoveAll(this);
}

void RadarController::CustomUpdate(float) {
  const Vec3 self = _player->Model()->Position();
  SortPoints(self);
  // The payload points at a member that the next SortPoints clears, so a listener must not keep
  // it. The const matches the pointer type the view listens for.
  _binder->InvokeEvent(ERadarLogicUnit::SetPointsData, &std::as_const(_radarPointsData));
  // Packs two things in one vector: x and y are the place on the map picture, z is the heading.
  _binder->InvokeEvent(ERadarLogicUnit::SetRadarPosition,
                       Vec3(_field.PointOf(self), _player->Model()->Rotation().y));
  if (_deathArea->IsShow()) {
    // Here z is the diameter in units of Radius: 150 metres gives 2, the radar's full width.
    _binder->InvokeEvent(
        ERadarLogicUnit::SetDeathArea,
        Vec3(GetRadarPosition(self, _deathArea->Position()), _deathArea->Diameter() / Radius));
  }
}

void RadarController::SortPoints(const Vec3& self) {
  _radarPointsData.Crear();
  for (const auto& [character, marker] : _markers.Entries()) {
    const auto model = character->Model();
    // The dead go in neither list, so the view leaves their markers untouched.
    if (!model->IsLive()) {
      continue;
    }
    if (CheckVisibleInRadar(self, model->Position())) {
      _radarPointsData.ShowedPoints.emplace_back(&*marker,
                                                 GetRadarPosition(self, model->Position()));
    } else {
      _radarPointsData.HiddenPoints.push_back(&*marker);
    }
  }
}

void RadarController::SendDeathAreaEnable() const {
  if (_isShow) {
    _binder->InvokeEvent(ERadarLogicUnit::SetDeathAreaEnable, _deathArea->IsShow());
  }
}

// Tests a square, not a circle: a character 70 metres away along both axes is shown, though the
// distance is about 99.
bool RadarController::CheckVisibleInRadar(const Vec3& player, const Vec3& check) {
  return IsInSquare(FromAbove(check - player), Radius);
}

// A character 30 metres off along one axis gets 30 / 75 = 0.4 there. The result is not clamped, so
// a distant death area can lie beyond 1.
Vec2 RadarController::GetRadarPosition(const Vec3& player, const Vec3& character) {
  return FromAbove(character - player) / Radius;
}

float RadarController::GetAlpha(Vec2 position) {
  const float squared = SquaredLength(position);
  if (squared > SqrRadiusAlphaEnd) {
    return 0;
  }
  const float faded = InverseLerp(SqrRadiusAlphaBegin, SqrRadiusAlphaEnd, squared);
  return 1 - faded * faded;
}

}  // namespace ringfall::game
