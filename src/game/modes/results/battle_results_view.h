/*
 * The widgets and colours of the results window, public so that they can be filled in from
 * outside, with private handlers that run when the controller sends a unit.
 */
#pragma once

#include "core/lbv/view.h"
#include "game/modes/results/battle_results.h"
#include "kestrel/render/camera.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"

namespace ringfall::game {

class BattleResultsView final : public core::View<EBattleResultsLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EBattleResultsLogicUnit> binder) override;

  Handle<SceneObject> BattleResultsTable;
  Handle<Image> BackgroundImage;
  Handle<Camera> ResultBattleCamera;
  Handle<Text> HeaderText;
  Handle<Text> RankText;
  Handle<Text> KillsText;
  Handle<Text> RewardText;
  Handle<Button> OkButton;
  Handle<Button> CloseButton;
  Handle<Button> RewardButton;

  Handle<SceneObject> CurrentDanger;
  Handle<SceneObject> TotalDanger;
  Handle<Text> DangerRewardText;
  Handle<Text> TotalDangerText;

  // Opened and closed by its own units, apart from BattleResultsTable.
  Handle<SceneObject> RewardWindow;
  Handle<Text> RewardWithBonusText;
  Handle<Button> TakeRewardButton;

  // Text colours go to the rank and the header, back colours to the image and the camera; IsWinned
  // picks the pair.
  Color ColorTextWinned;
  Color ColorTextLosses;
  Color ColorBackWinned;
  Color ColorBackLosses;

 private:
  void Show(const BattleResultsData& data);
  void OpenRewardWindow(const std::string& amount);
  void SetDangerSectionState(bool state);
};

}  // namespace ringfall::game
