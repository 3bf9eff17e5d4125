/*
 * Draws kill feed rows and keeps their number down. DrawEvent adds the icon, takes a row from the
 * pool, fills it and hands its object to the view. Every way a row ends goes through
 * DespawnRowView, whose callback is RemoveRow.
 */
#include "game/hud/kill_feed/game_events_info.h"

#include "core/pool/pool_wrapper.h"
#include "core/providers/resource_provider.h"
#include "game/hud/kill_feed/game_events_info_view.h"
#include "game/hud/pooled_widget.h"
#include "kestrel/render/texture.h"
#include "kestrel/support/text.h"

namespace ringfall::game {

void GameEventsInfoController::LoadGameEventIcons() {
  for (const EGameEvent kind : EnumValues<EGameEvent>()) {
    _gameEventIcons[kind] =
        _resourceProvider->LoadAsset<Texture>(Fill(GameEventIconsPathFormat, EnumName(kind)));
  }
}

void GameEventsInfoController::DrawEvent(GameEventInfo gameEvent) {
  // With 4 rows up, the oldest goes first. Its callback takes it out of the queue, so nothing is
  // popped here.
  if (_spawnedQueue.size() >= MaxEventsInQueue) {
    _spawnedQueue.front()->DespawnRowView();
  }
  gameEvent.Icon = _gameEventIcons.At(gameEvent.EventType);
  auto* row = SpawnWidget<GameEventsInfoRowView>(*_poolWrapper, kRowTemplate);
  if (row == nullptr) {
    return;
  }
  row->SetDependences(_poolWrapper);
  row->SetData(gameEvent);
  row->SetDespawnCallback({this, &GameEventsInfoController::RemoveRow});
  _spawnedQueue.emplace_back(row);
  _binder->InvokeEvent(EGameEventsInfoLogicUnit::ShowInfoRow, &row->Object());
}

void GameEventsInfoController::ClearAll() {
  // The queue is emptied before the loop, because RemoveRow would otherwise erase from the vector
  // being walked.
  for (const auto& row : std::exchange(_spawnedQueue, {})) {
    row->DespawnRowView();
  }
}

void GameEventsInfoController::RemoveRow(GameEventsInfoRowView& row) {
  std::erase_if(_spawnedQueue, [&row](const auto& each) { return each.Get() == &row; });
}

}  // namespace ringfall::game
