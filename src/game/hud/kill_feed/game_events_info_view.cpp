/*
 * Places new rows under the feed's parent and runs each row's life: SetData fills it and starts
 * the timer, and DespawnRowView returns it.
 */
#include "game/hud/kill_feed/game_events_info_view.h"

#include "game/hud/pooled_widget.h"

namespace ringfall::game {

void GameEventsInfoView::BinderInitialize(core::BinderRef<EGameEventsInfoLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(EGameEventsInfoLogicUnit::ShowInfoRow, this,
                             [this](SceneObject* row) { AttachWidget(*row, *GameEventsInfo); });
}

void GameEventsInfoRowView::SetData(const GameEventInfo& info) {
  const bool isKill =
      info.EventType != EGameEvent::PlayerJoin && info.EventType != EGameEvent::PlayerLeave;
  // A join or an exit has one name, so the sender's text is hidden and that name goes into the
  // target's text.
  PlayerSenderText->Object().SetActive(isKill);
  PlayerSenderText->SetText(info.PlayerSender);
  PlayerTargetText->SetText(isKill ? info.PlayerTarget : info.PlayerSender);
  IconImage->SetSprite(info.Icon);
  _timer = ShowTimeDuration;
}

void GameEventsInfoRowView::Update(float deltaTime) {
  if (_timer && (*_timer -= deltaTime) <= 0) {
    DespawnRowView();
  }
}

void GameEventsInfoRowView::DespawnRowView() {
  // Stopped first, so that a later Update cannot despawn the row again.
  _timer.reset();
  _poolsWrapper->Despawn(Object());
  _onDespawnCallback.CallOnce(*this);
}

}  // namespace ringfall::game
