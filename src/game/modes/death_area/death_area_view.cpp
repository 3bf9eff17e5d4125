/*
 * Applies the controller's zone events to the scene object, and reports that object's position
 * when asked, which gives the zone its starting centre.
 */
#include "game/modes/death_area/death_area_view.h"

namespace ringfall::game {

void DeathAreaView::BinderInitialize(core::BinderRef<EDeathAreaLogicUnit> binder) {
  using Unit = EDeathAreaLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(Unit::Show, this, [this](float diameter) {
    // Sized before it is activated, so it does not appear at its old size.
    SetSize(diameter);
    _areaObject->SetActive(true);
  });
  _binder->AddListenerObject(Unit::Hide, this, [this] { _areaObject->SetActive(false); });
  _binder->AddListenerObject(Unit::GetPositionFromLogic, this, [this] {
    _binder->InvokeEvent(Unit::SetPositionFromView, _areaObject->Position());
  });
  _binder->AddListenerObject(Unit::SetSize, this, &DeathAreaView::SetSize);
  _binder->AddListenerVector3(Unit::SetPosition, _areaObject, &SceneObject::SetPosition);
}

// The height stays, or the last small zone would sink into a hill.
void DeathAreaView::SetSize(float diameter) {
  // The object is one metre across, so the scale equals the diameter in metres.
  _areaObject->SetLocalScale({diameter, 1, diameter});
}

}  // namespace ringfall::game
