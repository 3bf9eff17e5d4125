/*
 * Listens for kills from Build to Dispose, and when the local player is in one, adds to the
 * profile's deaths or kills and saves at once.
 */
#include "game/modes/builders/kills_and_deaths_saver.h"

#include "core/profile/shared_data.h"
#include "game/characters/player/player.h"
#include "game/characters/registry/character_events.h"

namespace ringfall::game {

void PlayerKillsAndDeathsSaver::Build(std::shared_ptr<IPlayer> localPlayer) {
  _localPlayer = std::move(localPlayer);
  _characterEvents->OnKill.Add(this,
                               [this](const auto& killer, const auto& killed, const auto&...) {
                                 OnCharacterKill(killer.get(), killed.get());
                               });
}

void PlayerKillsAndDeathsSaver::Dispose() {
  _characterEvents->OnKill.RemoveAll(this);
}

void PlayerKillsAndDeathsSaver::OnCharacterKill(const ICharacter* killer,
                                                const ICharacter* killed) {
  // Death is tested first, so a local player who is both killer and killed gets a death and no
  // kill.
  const bool hasDied = killed == _localPlayer.get();
  if (hasDied || killer == _localPlayer.get()) {
    int& count = hasDied ? _sharedData->Deaths : _sharedData->Kills;
    // Adding in 64 bits keeps a count of 2147483647 from overflowing before it is brought back to
    // an int.
    count = SaturateToInt(std::int64_t{count} + 1);
    _sharedData->Save();
  }
}

}  // namespace ringfall::game
