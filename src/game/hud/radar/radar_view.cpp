/*
 * Draws the radar from the controller's messages. Markers and the death area are placed around the
 * centre by scaling offsets with half the window's size, while the map picture slides beneath a
 * player pointer that only turns.
 */
#include "game/hud/radar/radar_view.h"

#include "game/hud/pooled_widget.h"

namespace ringfall::game {

void RadarView::BinderInitialize(core::BinderRef<ERadarLogicUnit> binder) {
  using Unit = ERadarLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(Unit::Add, this, &RadarView::Add);
  _binder->AddListenerObject(Unit::SetDeathAreaEnable, &ImageDeathArea->Object(),
                             &SceneObject::SetActive);
  _binder->AddListenerObject(Unit::SetPointsData, this, &RadarView::SetPointsData);
  // Kept for SetRadarPosition, which uses it with each new place. Until it arrives the initial
  // size of 1 applies.
  _binder->AddListenerVector2(Unit::SetMapSize, this, [this](Vec2 size) { _mapSize = size; });
  _binder->AddListenerVector3(Unit::SetDeathArea, this, &RadarView::SetDeathArea);
  _binder->AddListenerVector3(Unit::SetRadarPosition, this, &RadarView::SetRadarPosition);
  ButtonMap->OnClick.Add(Sender(Unit::OnClickRadar));
}

// The marker may come back from the large map, which anchors and scales it differently.
void RadarView::Add(MapPointView* marker) {
  // Anchored at the centre, so that the position set in SetPointsData counts from the player.
  marker->RectTransform().SetAnchors(Vec2(0.5f), Vec2(0.5f));
  AttachWidget(marker->Object(), RectWindow->Object());
  marker->SetScale(1);
}

void RadarView::SetPointsData(const RadarPointsData* points) {
  // Offsets run from -1 to 1, so half the size turns them into window units: in a window 200 wide,
  // 0.4 becomes 40 from the centre.
  const Vec2 halfSize = RectWindow->Size() / 2.0f;
  for (const auto& [marker, offset] : points->ShowedPoints) {
    marker->RectTransform().SetAnchoredPosition(offset * halfSize);
    marker->SetIsActive(true);
    marker->SetShow(true);
  }
  for (MapPointView* marker : points->HiddenPoints) {
    marker->SetIsActive(false);
    marker->SetShow(false);
  }
}

void RadarView::SetDeathArea(const Vec3& offsetAndSize) {
  const Vec2 halfSize = RectWindow->Size() / 2.0f;
  ImageDeathArea->Object().SetActive(true);
  ImageDeathArea->SetAnchoredPosition(Vec2(offsetAndSize) * halfSize);
  // The size is already relative to the radius, so 2 in a window 200 wide gives 2 * 100 = 200.
  // Both sides use the width, which keeps the image square.
  ImageDeathArea->SetSizeDelta(Vec2(offsetAndSize.z * halfSize.x));
}

void RadarView::SetRadarPosition(const Vec3& pointAndHeading) {
  // Moves the visible part of the picture and leaves it unrotated, so north stays up.
  ImageMap->SetTextureWindow(Rect::Around(Vec2(pointAndHeading), _mapSize));
  PointSelf->SetRotate(pointAndHeading.z);
}

}  // namespace ringfall::game
