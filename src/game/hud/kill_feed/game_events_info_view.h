/*
 * Declares the feed's container and its rows. A row taken from the pool must get its pool, data
 * and callback before it is used, because an earlier use leaves old values in it.
 */
#pragma once

#include <optional>

#include "core/lbv/view.h"
#include "game/hud/kill_feed/game_events_info.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"

namespace ringfall::game {

class GameEventsInfoView final : public core::View<EGameEventsInfoLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EGameEventsInfoLogicUnit> binder) override;

  // The parent of the rows.
  Handle<SceneObject> GameEventsInfo;
};

// A pooled row, which goes back by itself.
class GameEventsInfoRowView final : public Component {
 public:
  // Seconds.
  static constexpr float ShowTimeDuration = 3.5f;

  void SetData(const GameEventInfo& info);
  // Called once per showing, so it has to be set again each time the row is reused.
  void SetDespawnCallback(Delegate<GameEventsInfoRowView&> callback) {
    _onDespawnCallback = std::move(callback);
  }
  void SetDependences(std::shared_ptr<core::IPoolWrapper> poolsWrapper) {
    _poolsWrapper = std::move(poolsWrapper);
  }
  // Called by the timer, by a full feed or by ClearAll; needs SetDependences first.
  void DespawnRowView();
  void Update(float deltaTime) override;

  Handle<Text> PlayerSenderText;
  Handle<Text> PlayerTargetText;
  Handle<Image> IconImage;

 private:
  Delegate<GameEventsInfoRowView&> _onDespawnCallback;
  std::shared_ptr<core::IPoolWrapper> _poolsWrapper;
  // Seconds left, or empty while no countdown runs.
  std::optional<float> _timer;
};

}  // namespace ringfall::game
