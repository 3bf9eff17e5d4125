#include "game/loot/take_window/take_backpack_window_view.h"

#include "game/loot/take_window/item_view.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

using Unit = ETakeBackpackWindowLogicUnit;

// The half row shows that there is more.
constexpr float kMostRowsShown = 3.5f;

void TakeBackpackWindowView::Wake() {
  _rowHeight = ReferenceRow->SizeDelta().y * kRowPitch;
  _maxHeight = _rowHeight * kMostRowsShown;
}

void TakeBackpackWindowView::BinderInitialize(core::BinderRef<Unit> binder) {
  using Self = TakeBackpackWindowView;
  _binder = binder;
  _binder->AddListenerObject(Unit::Show, this, [this] { Window->Object().SetActive(true); });
  _binder->AddListenerObject(Unit::Hide, this, [this] { Window->Object().SetActive(false); });
  _binder->AddListenerObject(Unit::AttachObject, this, &Self::AttachObject);
  _binder->AddListenerObject(Unit::UpdateViewportSize, this, &Self::UpdateViewportSize);
  TakeButton->OnClick.Add(Sender(Unit::TakeButtonPress));
  CloseButton->OnClick.Add(Sender(Unit::CloseButtonPress));
}

void TakeBackpackWindowView::AttachObject(Handle<TakeBackpackItemView> row) {
  row->Object().SetParent(&Content->Object(), EKeep::LocalPose);
  row->Object().SetLocalScale(Vec3(1));
}

void TakeBackpackWindowView::UpdateViewportSize() {
  const auto rows = static_cast<float>(Content->Object().Children().size());
  const Vec2 size{Viewport->SizeDelta().x, std::clamp(rows * _rowHeight, _rowHeight, _maxHeight)};
  Viewport->SetSizeDelta(size);
  Window->SetSizeDelta(size);
}

}  // namespace ringfall::game
