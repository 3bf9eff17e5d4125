/*
 * Draws the full-screen map from the controller's binder events and sends button presses and zoom
 * changes back. Places and lengths arrive as fractions of the picture and are multiplied by its
 * unscaled size, because the points and the zone are its children and take on its scale. Only the
 * offset of the picture itself has to allow for the zoom, which is read back from its local scale
 * instead of being stored.
 */
#include "game/hud/map/full_screen_map_view.h"

#include "game/hud/pooled_widget.h"

namespace ringfall::game {

void FullScreenMapView::BinderInitialize(core::BinderRef<EFullScreenMapLogicUnit> binder) {
  using Unit = EFullScreenMapLogicUnit;
  using Self = FullScreenMapView;
  _binder = binder;
  _binder->AddListenerObject(Unit::Show, this, [this] { Group->SetShown(true); });
  _binder->AddListenerObject(Unit::Close, this, [this] { Group->SetShown(false); });
  _binder->AddListenerObject(Unit::AddPoint, this, &Self::AddPoint);
  _binder->AddListenerObject(Unit::SetDeathAreaEnable, this, &Self::SetDeathAreaEnable);
  _binder->AddListenerObject(Unit::SetMapScale, this, &Self::SetMapScale);
  _binder->AddListenerObject(Unit::SetPointPosition, this, &Self::SetPointPosition);
  // Bound straight to the arrow, since the controller rescales the other markers itself.
  _binder->AddListenerObject(Unit::SetPointScale, PointSelf, &MapPointView::SetScale);
  _binder->AddListenerObject(Unit::SetDeathArea, this, &Self::SetDeathArea);
  _binder->AddListenerVector3(Unit::SetSelfPosition, this, &Self::SetSelfPosition);
  _binder->AddListenerVector3(Unit::ZoomInitialize, this, &Self::ZoomInitialize);
  _binder->AddListenerVector3(Unit::SetFocusOnPoint, this, &Self::SetFocusOnPoint);
  ButtonClose->OnClick.Add(Sender(Unit::ButtonClosePressed));
  ButtonLocation->OnClick.Add(Sender(Unit::ButtonLocationPressed));
}

// SetMapScale sets all axes alike, so x stands for the whole scale.
float FullScreenMapView::MapScale() const {
  return ImageMap->Object().LocalScale().x;
}

void FullScreenMapView::AddPoint(MapPointView* marker) {
  // Anchoring at the lower left corner makes a fraction times MapSize the marker's position, with
  // no offset to add.
  marker->RectTransform().SetAnchors({0, 0}, {0, 0});
  AttachWidget(marker->Object(), ImageMap->Object());
  // A marker that joins while the map is zoomed in would otherwise appear enlarged until the next
  // zoom change.
  marker->SetScale(1 / MapScale());
  // Under the player's own arrow.
  marker->Object().SetSiblingIndex(PointSelf->Object().SiblingIndex());
}

void FullScreenMapView::SetPointPosition(const MapPoint& point) {
  point.first->RectTransform().SetAnchoredPosition(point.second * MapSize());
}

void FullScreenMapView::SetSelfPosition(const Vec3& pointAndHeading) {
  PointSelf->SetRotate(pointAndHeading.z);
  SetPointPosition({PointSelf.Get(), Vec2(pointAndHeading)});
}

void FullScreenMapView::SetDeathArea(const DeathAreaInfo& zone) {
  ImageDeathArea->SetAnchoredPosition(zone.Position * MapSize());
  ImageDeathArea->SetSizeDelta(Vec2(zone.Radius * MapSize().x));
  RectDirection->SetAnchoredPosition(zone.DirectionPosition * MapSize());
  // Only the length changes; the line keeps the thickness it was laid out with.
  RectDirection->SetSizeDelta({zone.DirectionLength * MapSize().x, RectDirection->SizeDelta().y});
  RectDirection->Object().SetLocalEulerAngles({0, 0, zone.DirectionAngle});
}

void FullScreenMapView::SetDeathAreaEnable(bool isEnabled) {
  ImageDeathArea->Object().SetActive(isEnabled);
  RectDirection->Object().SetActive(isEnabled);
}

// Scales the picture's offset by the same ratio as the picture, so the place at the window's
// centre stays there. Going from 1 to 2 turns an offset of (-100, 50) into (-200, 100). The offset
// has to be set first, because MapScale reads the old scale that the next line replaces.
void FullScreenMapView::SetMapScale(float scale) {
  ImageMap->SetAnchoredPosition(ImageMap->AnchoredPosition() * (scale / MapScale()));
  ImageMap->Object().SetLocalScale(Vec3(scale));
}

// Moves the picture so that the given point lands at the window's centre. On a picture 1000 wide
// at scale 2, a point at x 0.75 needs an offset of 2 * (0.5 - 0.75) * 1000 = -500. A point near an
// edge is centred too, with no clamping to the border.
void FullScreenMapView::SetFocusOnPoint(const Vec3& point) {
  ImageMap->SetAnchoredPosition(MapScale() * (0.5f - Vec2(point)) * MapSize());
}

void FullScreenMapView::ZoomInitialize(const Vec3& minMaxValue) {
  using enum EFullScreenMapLogicUnit;
  // The vector holds the minimum, the maximum and the starting zoom, in that order.
  MapZoomView->Initialization(minMaxValue.x, minMaxValue.y, minMaxValue.z);
  // The zoom isn't applied here: the controller answers with SetMapScale and SetPointScale. Each
  // call adds these listeners again, so this is to run once.
  MapZoomView->OnZoomChanging.Add(
      this, [this](float zoom) { _binder->InvokeEvent(OnZoomChanging, zoom); });
  MapZoomView->OnZoomChanged.Add(this,
                                 [this](float zoom) { _binder->InvokeEvent(OnZoomChanged, zoom); });
}

}  // namespace ringfall::game
