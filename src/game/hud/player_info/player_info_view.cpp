/*
 * Turns the controller's messages into texts, fill amounts and visible lines. Values that need a
 * translated label are stored first and then written together by Rewrite, while the gauges and the
 * two standing lines go straight to their widgets.
 */
#include "game/hud/player_info/player_info_view.h"

#include "kestrel/scene/scene_object.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::game {

void PlayerInfoView::BinderInitialize(core::BinderRef<EPlayerInfoLogicUnit> binder) {
  using enum EPlayerInfoLogicUnit;
  _binder = binder;
  // The translator has to arrive before the nickname, counts or rank: each of those listeners ends
  // in Rewrite, which asks the translator for all four labels.
  _binder->AddListenerObject(SetTranslator, this, Storing(_translator));
  _binder->AddListenerObject(Retranslate, this, &PlayerInfoView::Rewrite);
  _binder->AddListenerObject(SetNickname, this, Storing(_nicknameValue));
  _binder->AddListenerObject(SetAlive, this, Storing(_aliveValue));
  _binder->AddListenerObject(SetKilled, this, Storing(_killedValue));
  _binder->AddListenerObject(SetRank, this, Storing(_rankValue));
  _binder->AddListenerObject(SetHpText, this,
                             [this](const std::string& text) { HpText->SetText(text); });
  _binder->AddListenerObject(SetHpBar, HpFillImage, &Image::SetFillAmount);
  _binder->AddListenerObject(SetArmorText, this,
                             [this](const std::string& text) { ArmorText->SetText(text); });
  _binder->AddListenerObject(SetArmorBar, ArmorFillImage, &Image::SetFillAmount);
  _binder->AddListenerObject(SetAliveTextState, AliveVessel, &SceneObject::SetActive);
  _binder->AddListenerObject(SetRankTextState, RankVessel, &SceneObject::SetActive);
}

// Writes all four texts whichever value changed, so a new language needs only Retranslate. With
// the label "Rank" and the pair {3, 10} the last line reads "Rank: 3/10".
void PlayerInfoView::Rewrite() {
  NicknameText->SetText(fmt::format("{}: {}", _translator->Get("NICKNAME"), _nicknameValue));
  AliveText->SetText(fmt::format("{}: {}", _translator->Get("ALIVE"), _aliveValue));
  KilledText->SetText(fmt::format("{}: {}", _translator->Get("KILLED"), _killedValue));
  RankText->SetText(
      fmt::format("{}: {}/{}", _translator->Get("RANK"), _rankValue.first, _rankValue.second));
}

}  // namespace ringfall::game
