/*
 * Runs the logic of the full-screen map: while the map is open, each update turns world positions
 * into fractions of the picture and sends them to the view as binder events. Buttons and zoom come
 * back through the same binder. BinderInitialize has to run before Initialize, which sends events
 * at once, and Initialize before Show, which reads the player's position. _isMapShow holds back
 * the position updates and the zone's switch, while new markers and zoom changes pass even when
 * the map is closed.
 */
#include "game/hud/map/full_screen_map.h"

#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/hud/map/map_point_view.h"
#include "game/modes/death_area/death_area.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/analytics/battle_finish.h"

namespace ringfall::game {
namespace {

using Unit = EFullScreenMapLogicUnit;

}  // namespace

// Leaves out DirectionPosition.
std::string DeathAreaInfo::ToString() const {
  return fmt::format("Position ({}, {}); Radius {}; Angle {}; Length {}", Position.x, Position.y,
                     Radius, DirectionAngle, DirectionLength);
}

FullScreenMapController::FullScreenMapController(
    std::shared_ptr<ICharactersStorage> charactersStorage,
    std::shared_ptr<core::IPoolWrapper> poolWrapper,
    std::shared_ptr<IDeathAreaController> deathArea, std::shared_ptr<IGameWindowFsm> windowFsm,
    const std::shared_ptr<core::IMainConfig>& config,
    std::shared_ptr<liveops::IAnalyticsEvents> analytics)
    : _markers(std::move(charactersStorage), std::move(poolWrapper)),
      _deathArea(std::move(deathArea)),
      _windowFsm(std::move(windowFsm)),
      _analytics(std::move(analytics)) {
  // Both debug radii are equal, so every marker that PlaceMarker switches on is also shown, and
  // none is left clear until its character shoots.
  if (config->GetBooleanValue(core::EConfigProperty::IsDebugBuild)) {
    _radiusView = RadiusViewDebugMode;
    _radiusShot = RadiusShotDebugMode;
  }
}

void FullScreenMapController::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  _binder->AddListenerObject(Unit::OnZoomChanging, this, &FullScreenMapController::OnZoomChanging);
  _binder->AddListenerObject(Unit::OnZoomChanged, this, &FullScreenMapController::OnZoomChanged);
  _binder->AddListenerObject(Unit::ButtonClosePressed, this,
                             [this] { _windowFsm->Advance(EGameWindowType::NothingWindow); });
  _binder->AddListenerObject(Unit::ButtonLocationPressed, this,
                             &FullScreenMapController::FocusOnPlayer);
}

void FullScreenMapController::Initialize(std::shared_ptr<IPlayer> player, const Vec3& northEast,
                                         const Vec3& southWest) {
  _player = std::move(player);
  _field = {northEast, southWest};
  // Calls AddPoint at once for the characters already in the registry, so the view has to be
  // listening by now.
  _markers.Start(_player->Id(), {this, &FullScreenMapController::AddPoint});
  _deathArea->OnChangeShow.Add(this, &FullScreenMapController::SendDeathAreaEnable);
  // Packs the lowest, the highest and the starting zoom into one vector. The starting 1 matches
  // the initial _previousMapScale, so the first finished change is compared with what the player
  // saw.
  _binder->InvokeEvent(Unit::ZoomInitialize, Vec3(MinZoom, MaxZoom, 1));
}

void FullScreenMapController::Dispose() {
  // The markers are not despawned here, only forgotten and unsubscribed.
  _markers.Abandon();
  _deathArea->OnChangeShow.RemoveAll(this);
}

void FullScreenMapController::Show() {
  // The exchange makes a repeated Show do nothing, so one opening is counted once in the
  // analytics.
  if (std::exchange(_isMapShow, true)) {
    return;
  }
  _binder->InvokeEvent(Unit::Show);
  FocusOnPlayer();
  // Changes of the zone's state are not passed on while the map is closed, so the view is brought
  // up to date here.
  SendDeathAreaEnable();
  _analytics->AnalyticsBattleFinishController().AddMapOpen(1);
}

void FullScreenMapController::Close() {
  if (std::exchange(_isMapShow, false)) {
    _binder->InvokeEvent(Unit::Close);
  }
}

void FullScreenMapController::CustomUpdate(float) {
  if (!_isMapShow) {
    return;
  }
  for (const auto& [character, marker] : _markers.Entries()) {
    // The marker of a dead character is left where it was, so the death animation fades out at the
    // place of death instead of being moved or hidden.
    if (character->Model()->IsLive()) {
      PlaceMarker(*marker, character->Model()->Position());
    }
  }
  if (_deathArea->IsShow()) {
    _binder->InvokeEvent(Unit::SetDeathArea, DescribeDeathArea());
  }
  const auto self = _player->Model();
  // The first two components are the place on the picture and the third is the heading, which the
  // view unpacks.
  _binder->InvokeEvent(Unit::SetSelfPosition,
                       Vec3(_field.PointOf(self->Position()), self->Rotation().y));
}

void FullScreenMapController::AddPoint(MapPointView* marker) {
  _binder->InvokeEvent(Unit::AddPoint, marker);
}

// Sorts a character into one of three states by two squares around the player. With the release
// radii, an offset of (50, 20) is shown, (100, 20) is switched on but clear, so that only its
// shots flash, and (160, 0) is switched off. A marker that is switched off gets no new place until
// it comes back into range.
void FullScreenMapController::PlaceMarker(MapPointView& marker, const Vec3& position) const {
  const Vec2 offset = FromAbove(position - _player->Model()->Position());
  const bool isInEarshot = IsInSquare(offset, _radiusShot);
  marker.SetIsActive(isInEarshot);
  if (isInEarshot) {
    marker.SetShow(IsInSquare(offset, _radiusView));
    _binder->InvokeEvent(Unit::SetPointPosition, MapPoint(&marker, _field.PointOf(position)));
  }
}

void FullScreenMapController::FocusOnPlayer() const {
  _binder->InvokeEvent(Unit::SetFocusOnPoint,
                       Vec3(_field.PointOf(_player->Model()->Position()), 0));
}

// Called both by the zone's event and by Show. The check keeps the event from reaching a closed
// map.
void FullScreenMapController::SendDeathAreaEnable() const {
  if (_isMapShow) {
    _binder->InvokeEvent(Unit::SetDeathAreaEnable, _deathArea->IsShow());
  }
}

DeathAreaInfo FullScreenMapController::DescribeDeathArea() const {
  const Vec3 center = _deathArea->Position();
  const Vec3 self = _player->Model()->Position();
  // Runs from the zone's centre to the player. The angle is that of an undirected line, so
  // opposite ways give the same result: (10, 10) and (-10, -10) are both 45 degrees. A zero x with
  // a nonzero y divides to infinity, which atan turns into 90 or -90. Only a zero way needs its
  // own case, because 0 / 0 is not a number.
  const Vec2 way = FromAbove(self - center);
  // Lengths are divided by the field's width, and the view multiplies them by the picture's width.
  // A diameter of 100 on a field 500 wide gives 100 * 1.1377778 / 500, about 0.228 of the picture.
  const float width = _field.Size().x;
  return {.Position = _field.PointOf(center),
          .Radius = _deathArea->Diameter() * RatioDeathAreaRadius / width,
          .DirectionAngle = way == Vec2(0) ? 0 : std::atan(way.y / way.x) * kRadToDeg,
          .DirectionLength = Distance(center, self) / width,
          .DirectionPosition = _field.PointOf((center + self) * 0.5f)};
}

// Markers are children of the scaled picture, so the inverse scale keeps their size on screen: at
// zoom 4 they get 0.25, and 4 * 0.25 is 1. The player's own arrow is not among the entries and
// gets its scale through SetPointScale.
void FullScreenMapController::OnZoomChanging(float zoom) {
  for (const auto& entry : _markers.Entries()) {
    entry.Marker->SetScale(1 / zoom);
  }
  _binder->InvokeEvent(Unit::SetMapScale, zoom);
  _binder->InvokeEvent(Unit::SetPointScale, 1 / zoom);
}

// Counts a finished change against the zoom at which the last one finished, not against each step
// between. A drag from 1 to 3 and back to 2 counts as one zoom in, and one that ends where it
// began counts as nothing.
void FullScreenMapController::OnZoomChanged(float zoom) {
  auto& counters = _analytics->AnalyticsBattleFinishController();
  if (zoom > _previousMapScale) {
    counters.AddMapZoomIn(1);
  } else if (zoom < _previousMapScale) {
    counters.AddMapZoomOut(1);
  }
  _previousMapScale = zoom;
}

}  // namespace ringfall::game
