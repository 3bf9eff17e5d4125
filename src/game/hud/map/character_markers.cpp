/*
 * Keeps the list of markers in step with the character registry and subscribes each marker
 * directly to its character's events, so animations play without passing through this class. Start
 * takes in the characters already present, then listens for arrivals and departures. Stop and
 * Abandon both drop the entries and subscriptions, but only Stop first hands the widgets back to
 * the pool.
 */
#include "game/hud/map/character_markers.h"

#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/map/map_point_view.h"
#include "game/hud/pooled_widget.h"

namespace ringfall::game {
namespace {

void Unsubscribe(const CharacterMarkers::Entry& entry) {
  // The subscriptions are keyed by the marker, so an empty handle leaves no key to remove them
  // with.
  if (!entry.Marker) {
    return;
  }
  entry.Character->OnDie.RemoveAll(entry.Marker);
  entry.Character->OnSpawn.RemoveAll(entry.Marker);
  if (const auto weapons = entry.Character->WeaponsContainer()) {
    weapons->OnCurrentWeaponShot.RemoveAll(entry.Marker);
  }
}

}  // namespace

void CharacterMarkers::Start(int playerId, Delegate<MapPointView*> onAdd) {
  _playerId = playerId;
  _onAdd = std::move(onAdd);
  for (const auto& character : _charactersStorage->GetCharacters()) {
    Add(character);
  }
  _charactersStorage->OnAddCharacter.Add(this, &CharacterMarkers::Add);
  _charactersStorage->OnRemoveCharacter.Add(this, &CharacterMarkers::Remove);
}

void CharacterMarkers::Stop() {
  for (const Entry& entry : _entries) {
    _poolWrapper->Despawn(entry.Marker->Object());
  }
  Abandon();
}

void CharacterMarkers::Abandon() {
  // The exchange empties _entries before the loop runs, so a second call finds nothing left to
  // undo.
  std::ranges::for_each(std::exchange(_entries, {}), Unsubscribe);
  _charactersStorage->OnAddCharacter.RemoveAll(this);
  _charactersStorage->OnRemoveCharacter.RemoveAll(this);
}

void CharacterMarkers::Add(const std::shared_ptr<ICharacter>& character) {
  // A character that is already listed keeps its one marker, so a repeated announcement can't
  // subscribe a second.
  if (character->Id() == _playerId ||
      std::ranges::count(_entries, character, &Entry::Character) > 0) {
    return;
  }
  auto* marker = SpawnWidget<MapPointView>(*_poolWrapper, MapPointView::kTemplate);
  if (marker == nullptr) {
    return;
  }
  _entries.push_back({character, marker});
  // Switched off before _onAdd attaches it, so that it doesn't appear at a spot nobody has chosen
  // yet.
  marker->SetIsActive(false);
  _onAdd(marker);
  character->OnDie.Add(marker, &MapPointView::PlayDieAnimation);
  character->OnSpawn.Add(marker, &MapPointView::PlaySpawnAnimation);
  character->WeaponsContainer()->OnCurrentWeaponShot.Add(marker, &MapPointView::PlayShotAnimation);
}

void CharacterMarkers::Remove(const std::shared_ptr<ICharacter>& character) {
  const auto entry = std::ranges::find(_entries, character, &Entry::Character);
  if (entry == _entries.end()) {
    return;
  }
  // The subscriptions go before the widget does. Otherwise a marker reused from the pool would
  // still play this character's shots and deaths.
  Unsubscribe(*entry);
  if (entry->Marker) {
    _poolWrapper->Despawn(entry->Marker->Object());
  }
  _entries.erase(entry);
}

}  // namespace ringfall::game
