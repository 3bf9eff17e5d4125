/*
 * Sends the player's choice among three game modes to the logic over the binder, while events from
 * the binder switch each mode's area on or off. Once a mode is chosen, all three mode buttons are
 * disabled, so no second choice can follow; the close buttons are left alone.
 */
#include "lobby/select_mode/select_mode_view.h"

#include "kestrel/scene/scene_object.h"

namespace ringfall::lobby {

using enum ESelectModeLogicUnit;

void SelectModeView::BinderInitialize(core::BinderRef<ESelectModeLogicUnit> binder) {
  _binder = binder;
  ShowAndHideOn(Show, Close);
  Connect(Survival, SetSurvivalModeVisible, SurvivalButtonPress);
  Connect(Deathmatch, SetDeathmatchModeVisible, DeathmatchButtonPress);
  Connect(Polygon, SetPolygonModeVisible, PolygonButtonPress);
  CloseButton->OnClick.Add(Sender(CloseButtonPress));
  CloseAreaButton->OnClick.Add(Sender(CloseButtonPress));
}

void SelectModeView::Connect(const Mode& mode, ESelectModeLogicUnit setVisible,
                             ESelectModeLogicUnit press) {
  _binder->AddListenerObject(setVisible, mode.AreaObject, &SceneObject::SetActive);
  mode.Button->OnClick.Add(this, [this, press] { Choose(press); });
}

// Whether or not the match starts, the choice ends this scene.
void SelectModeView::Choose(ESelectModeLogicUnit press) {
  _binder->InvokeEvent(press);
  for (const Mode* mode : {&Survival, &Deathmatch, &Polygon}) {
    // Nothing in this class makes the buttons pressable again; that rests on the scene ending.
    mode->Button->SetInteractable(false);
  }
}

}  // namespace ringfall::lobby
