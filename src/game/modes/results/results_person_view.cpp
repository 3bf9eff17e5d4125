/*
 * Places the character on its stand, switches the backdrop's camera and the fade, and passes
 * button clicks on as shots.
 */
#include "game/modes/results/results_person_view.h"

#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

using Unit = EBattleResultsPersonLogicUnit;

void BattleResultsPersonView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  binder->AddListenerObject(Unit::Show, this, &BattleResultsPersonView::Show);
  binder->AddListenerObject(Unit::Close, this, &BattleResultsPersonView::Close);
  ButtonPersone->OnClick.Add(Sender(Unit::ShotButtonPress));
}

void BattleResultsPersonView::Show(const Handle<SceneObject>& vessel) {
  _vessel = vessel;
  _vessel->SetPose(VesselParentPersone->Position(), VesselParentPersone->Rotation());
  BattleResultCamera->SetEnabled(true);
  Fade->SetActive(false);
}

void BattleResultsPersonView::Close() {
  // Without a Show beforehand there is no vessel to destroy; the camera and the fade are reset
  // either way.
  if (_vessel) {
    _vessel->Destroy();
  }
  BattleResultCamera->SetEnabled(false);
  Fade->SetActive(true);
}

}  // namespace ringfall::game
