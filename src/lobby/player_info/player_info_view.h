/*
 * Declares the view that shows the nickname and rating, and keeps what it needs to translate the
 * rating again.
 */
#pragma once

#include "core/lbv/view.h"
#include "kestrel/ui/text.h"
#include "lobby/player_info/player_info.h"

namespace ringfall::lobby {

class LobbyPlayerInfoView final : public core::View<ELobbyPlayerInfoLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ELobbyPlayerInfoLogicUnit> binder) override;

  int Danger() const { return _danger; }
  void SetDanger(int danger);

  Handle<Text> PlayerNicknameText;
  Handle<Text> PlayerDangerText;

 private:
  std::shared_ptr<services::ITranslator> _translator;
  // Kept as a number because the text on screen already has the label mixed in.
  int _danger = 0;
};

}  // namespace ringfall::lobby
