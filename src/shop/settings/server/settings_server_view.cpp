/*
 * Places the region rows in the window's list and turns a press on one into SelectRegion. The rows
 * come from the controller, one AttachRegionRow event at a time.
 */
#include "shop/settings/server/settings_server_view.h"

#include "core/ui/attach.h"

namespace ringfall::shop {

using enum ESettingsServerLogicUnit;

void SettingsServerView::BinderInitialize(core::BinderRef<ESettingsServerLogicUnit> binder) {
  _binder = binder;
  ShowAndHideOn(Open, Close);
  _binder->AddListenerObject(AttachRegionRow, this, &SettingsServerView::Attach);
  Buttons.Connect(Sender(OpenButtonPressed), Sender(BackButtonPressed), Sender(CloseButtonPressed));
}

void SettingsServerView::Attach(SelectRegionRowView* row) {
  core::AttachToList(row->Object(), *RegionsListParent);
  // The region is copied now, so the row must have been given its region beforehand.
  row->SetSelectCallback(
      {this, [this, region = row->Region()] { _binder->InvokeEvent(SelectRegion, region); }});
}

}  // namespace ringfall::shop
