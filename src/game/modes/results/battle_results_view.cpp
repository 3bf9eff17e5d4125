/*
 * Connects the results window's widgets to the binder in both directions: units from the
 * controller change texts, colours and visibility, and clicks go back as units. The view works out
 * no rewards or ranks itself; it shows finished strings and picks between the winning and losing
 * colours.
 */
#include "game/modes/results/battle_results_view.h"

#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

using Unit = EBattleResultsLogicUnit;

void BattleResultsView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  // The inner lambda keeps its own copy of the handle, as it runs after this reference has ended.
  const auto showIn = [&](Unit unit, const Handle<Text>& label) {
    binder->AddListenerObject(unit, label,
                              [label](const std::string& text) { label->SetText(text); });
  };
  showIn(Unit::SetKillsText, KillsText);
  showIn(Unit::SetRewardText, RewardText);
  showIn(Unit::SetDangerRewardText, DangerRewardText);
  showIn(Unit::SetTotalDangerText, TotalDangerText);
  binder->AddListenerObject(Unit::Show, this, &BattleResultsView::Show);
  binder->AddListenerObject(Unit::Hide, this, [this] { BattleResultsTable->SetActive(false); });
  binder->AddListenerObject(Unit::OpenRewardWindow, this, &BattleResultsView::OpenRewardWindow);
  binder->AddListenerObject(Unit::CloseRewardWindow, this,
                            [this] { RewardWindow->SetActive(false); });
  binder->AddListenerObject(Unit::SetDangerSectionState, this,
                            &BattleResultsView::SetDangerSectionState);
  // The unit's bool goes straight to SetActive on the button's object, so false takes away the
  // whole button rather than greying it.
  binder->AddListenerObject(Unit::SetRewardButtonState, &RewardButton->Object(),
                            &SceneObject::SetActive);

  OkButton->OnClick.Add(Sender(Unit::OkButtonPress));
  CloseButton->OnClick.Add(Sender(Unit::CloseButtonPress));
  RewardButton->OnClick.Add(Sender(Unit::RewardButtonPress));
  TakeRewardButton->OnClick.Add(Sender(Unit::TakeDoubleRewardButtonPress));
}

void BattleResultsView::Show(const BattleResultsData& data) {
  BattleResultsTable->SetActive(true);
  RankText->SetText(data.TopRankString);
  HeaderText->SetText(data.ResultMessage);
  const Color text = data.IsWinned ? ColorTextWinned : ColorTextLosses;
  const Color back = data.IsWinned ? ColorBackWinned : ColorBackLosses;
  RankText->SetColor(text);
  HeaderText->SetColor(text);
  BackgroundImage->SetColor(back);
  // The camera gets the image's colour too, so both backgrounds match.
  ResultBattleCamera->BackgroundColor = back;
}

void BattleResultsView::OpenRewardWindow(const std::string& amount) {
  RewardWithBonusText->SetText(amount);
  RewardWindow->SetActive(true);
}

// The two danger blocks are switched as a pair; their texts are set by separate units.
void BattleResultsView::SetDangerSectionState(bool state) {
  CurrentDanger->SetActive(state);
  TotalDanger->SetActive(state);
}

}  // namespace ringfall::game
