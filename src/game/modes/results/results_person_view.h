#pragma once

#include "core/lbv/view.h"
#include "game/modes/results/results_person.h"
#include "kestrel/render/camera.h"
#include "kestrel/ui/control.h"

namespace ringfall::game {

class BattleResultsPersonView final : public core::View<EBattleResultsPersonLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EBattleResultsPersonLogicUnit> binder) override;

  // Where the character stands.
  Handle<SceneObject> VesselParentPersone;
  Handle<Camera> BattleResultCamera;
  Handle<Button> ButtonPersone;
  // Every canvas covers every camera, so the fade is taken away while the backdrop shows.
  Handle<SceneObject> Fade;

 private:
  void Show(const Handle<SceneObject>& vessel);
  void Close();

  Handle<SceneObject> _vessel;
};

}  // namespace ringfall::game
