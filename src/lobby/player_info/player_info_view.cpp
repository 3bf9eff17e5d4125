/*
 * Writes the nickname and rating texts as events arrive from the binder. The rating and the
 * translator are kept, so that a language change can rebuild the text alone.
 */
#include "lobby/player_info/player_info_view.h"

#include "services/plugins/localization/translator.h"

namespace ringfall::lobby {

void LobbyPlayerInfoView::BinderInitialize(core::BinderRef<ELobbyPlayerInfoLogicUnit> binder) {
  using Unit = ELobbyPlayerInfoLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(Unit::SetNickname, this, [this](const std::string& nickname) {
    PlayerNicknameText->SetText(nickname);
  });
  _binder->AddListenerObject(Unit::SetDanger, this, &LobbyPlayerInfoView::SetDanger);
  _binder->AddListenerObject(
      Unit::SetTranslator, this,
      [this](std::shared_ptr<services::ITranslator> translator) { _translator = translator; });
  // Runs the last rating through `SetDanger` again, which looks the label up in the new language.
  _binder->AddListenerObject(Unit::Retranslate, this, [this] { SetDanger(_danger); });
}

void LobbyPlayerInfoView::SetDanger(int danger) {
  _danger = danger;
  // Needs the translator to be set already. A rating of 250 gives the translated label followed by
  // ": 250".
  PlayerDangerText->SetText(fmt::format("{}: {}", _translator->Get("RESPECT"), danger));
}

}  // namespace ringfall::lobby
