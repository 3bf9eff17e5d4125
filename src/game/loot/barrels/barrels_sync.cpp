/*
 * Mirrors the master's barrels on the other clients. Positions and hit points are written as text
 * into a fixed number of room properties; the other clients parse each property that changes, join
 * it with what they remember of the rest, and despawn or create barrels until theirs match.
 * Explosions travel apart from this, as network events. No id is sent for a barrel: its position
 * identifies it. The storage's add and remove events attach and detach the handler that sends the
 * explosions.
 */
#include "game/loot/barrels/barrels_sync.h"

#include "game/characters/registry/characters_storage.h"
#include "game/loot/barrels/barrels_factory.h"
#include "game/loot/barrels/barrels_storage.h"
#include "kestrel/support/log.h"
#include "kestrel/support/text.h"
#include "services/network/events/event_system.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::game {
namespace {

using Keys = EBarrelsSyncKeys;
using Self = BarrelsSyncManager;
using services::ENetworkEvents;

// Readers pass over an empty property, so this is what stands for no barrels.
const std::string kEmptyPart(1, kEntrySeparator);

// An entry is kept only if both its position and its hit points can be read, and a bad one costs
// no other entry. The separator that ends each written part can leave an empty last entry, which
// is passed over without a warning.
std::vector<BarrelSyncData> ParsePart(std::string_view text) {
  std::vector<BarrelSyncData> records;
  for (const std::string& entry : Split(text, kEntrySeparator)) {
    const auto fields = Split(entry, kFieldSeparator);
    const auto position = Vector3Parse(fields[0]);
    const auto hp = fields.size() >= 2 ? ParseInt(fields[1]) : std::nullopt;
    if (position && hp) {
      records.push_back({*position, *hp});
    } else if (!entry.empty()) {
      Log::Warning("Warning. Skipped a bad entry in the room's list of barrels.");
    }
  }
  return records;
}

}  // namespace

BarrelsSyncManager::BarrelsSyncManager(std::shared_ptr<IBarrelsFactory> factory,
                                       std::shared_ptr<IBarrelsStorage> barrels,
                                       std::shared_ptr<services::INetworkProperties> room,
                                       std::shared_ptr<ICharactersStorage> characters,
                                       std::shared_ptr<services::INetworkEventSystem> events)
    : _barrelsFactory(std::move(factory)),
      _barrelsStorage(std::move(barrels)),
      _networkProperties(std::move(room)),
      _charactersStorage(std::move(characters)),
      _networkEventSystem(std::move(events)) {}

void BarrelsSyncManager::Initialize() {
  _barrelsStorage->OnBarrelsCreated.Add(this, &Self::SendBarrelsToRoomProperties);
  _charactersStorage->OnAddCharacter.Add(this, &Self::OnAddCharacter);
  _networkEventSystem->OnReciveDictionaryEvent.Add(this, &Self::OnReceiveNetworkEvent);
  _barrelsStorage->OnAddBarrel.Add(this, &Self::OnAddBarrel);
  _barrelsStorage->OnRemoveBarrel.Add(this, &Self::OnRemoveBarrel);
  // Comes after the storage handlers: a barrel may be built from a property right here, and it
  // gets its explosion handler through OnAddBarrel.
  for (int index = 0; index < kRoomListParts; ++index) {
    _networkProperties->SubscribeChangeProperty(
        RoomListPartName(BarrelsPropertyName, index),
        {this, [this, index] { ReceiveBarrelsFromRoomProperties(index); }});
  }
}

// OnAddBarrel hooks this to a barrel's OnExplosion. The receivers look up their own copy by the
// position.
void BarrelsSyncManager::SendEventExplosion(const IBarrel& barrel, int bulletOwnerId) {
  const services::NetworkTable content{{Keys::Position, barrel.Position()},
                                       {Keys::BulletOwnerId, bulletOwnerId}};
  _networkEventSystem->RaiseEvent(ENetworkEvents::BarrelExplosion, content,
                                  services::ETargetGroup::Others);
}

void BarrelsSyncManager::Dispose() {
  _barrelsStorage->OnBarrelsCreated.RemoveAll(this);
  _charactersStorage->OnAddCharacter.RemoveAll(this);
  _networkEventSystem->OnReciveDictionaryEvent.RemoveAll(this);
  _barrelsStorage->OnAddBarrel.RemoveAll(this);
  _barrelsStorage->OnRemoveBarrel.RemoveAll(this);
  _propertyParts = {};
}

void BarrelsSyncManager::OnAddBarrel(IBarrel& barrel) {
  barrel.OnExplosion.Add(this, &Self::SendEventExplosion);
}

void BarrelsSyncManager::OnRemoveBarrel(IBarrel& barrel) {
  barrel.OnExplosion.RemoveAll(this);
}

void BarrelsSyncManager::OnAddCharacter(const std::shared_ptr<ICharacter>& character) {
  // A remote human has to learn the present state, and hit points may have changed since the list
  // was last written.
  if (!character->IsBot() && !character->IsLocal()) {
    SendBarrelsToRoomProperties();
  }
}

void BarrelsSyncManager::OnReceiveNetworkEvent(uint8_t eventId,
                                               const services::NetworkTable& content,
                                               int senderId) {
  // Other events come through the same channel, so they are no cause for a warning.
  if (eventId != ENetworkEvents::BarrelExplosion) {
    return;
  }
  const Vec3* position = content.Get(Keys::Position).TryAs<Vec3>();
  const int* shooterId = content.Get(Keys::BulletOwnerId).TryAs<int>();
  // Only the master's word counts for an explosion. A well-formed event that matches no barrel
  // here has no effect and is not logged.
  if (senderId != _networkEventSystem->MasterId() || !position || !shooterId) {
    Log::Warning("Warning. Dropped a bad barrel event of player {}.", senderId);
  } else if (const auto barrel = _barrelsStorage->GetBarrelByPosition(*position)) {
    barrel->Explode(*shooterId);
  }
}

void BarrelsSyncManager::SendBarrelsToRoomProperties() {
  if (!_networkProperties->LocalPlayerIsMaster()) {
    return;
  }
  std::vector<std::string> entries;
  for (const auto& barrel : _barrelsStorage->GetBarrels()) {
    entries.push_back(
        fmt::format("{}{}{}", Vector3ToString(barrel->Position()), kFieldSeparator, barrel->Hp()));
  }
  const auto parts = CutIntoParts(entries);
  // Goes over every part, not just the filled ones. If the last list took three parts and this one
  // takes two, the third is overwritten with a lone separator, or it would go on listing its old
  // barrels. A part that was never set counts as empty already and is not written.
  for (int index = 0; index < kRoomListParts; ++index) {
    const std::string name = RoomListPartName(BarrelsPropertyName, index);
    if (index < std::ssize(parts)) {
      _networkProperties->SetProperty(name, parts[index] + kEntrySeparator);
    } else if (_networkProperties->GetProperty(name).Or(kEmptyPart) != kEmptyPart) {
      _networkProperties->SetProperty(name, kEmptyPart);
    }
  }
}

void BarrelsSyncManager::ReceiveBarrelsFromRoomProperties(int index) {
  const std::string name = RoomListPartName(BarrelsPropertyName, index);
  const auto text = _networkProperties->GetProperty(name).Or(std::string());
  // The master writes the list from its own storage, so it does not apply it. Empty text stands
  // for a property that is not set; a cleared part still holds a separator, gets through, and so
  // drops its old records.
  if (!_networkProperties->LocalPlayerIsMaster() && !text.empty()) {
    _propertyParts.at(index) = ParsePart(text);
    SyncBarrels();
  }
}

// Judges by all parts together: going by a single one would despawn the barrels that the others
// list.
void BarrelsSyncManager::SyncBarrels() {
  std::vector<BarrelSyncData> records;
  for (const auto& part : _propertyParts) {
    records.insert(records.end(), part.begin(), part.end());
  }
  // Loops over a copy, since GetBarrels returns the live list and a despawn may shrink it.
  for (const auto& barrel : Barrels(_barrelsStorage->GetBarrels())) {
    // A newcomer may have built a barrel from an older list, and have missed its explosion.
    const auto isHere = [&](const auto& record) {
      // A record at 0 hit points spares a local barrel at 0, whose effect may still be running. A
      // local barrel at 50 is not spared: it is despawned, and the loop below does not rebuild it,
      // as it skips records at 0.
      return NearlyEqual(record.Position, barrel->Position()) &&
             (record.Hp > 0 || barrel->Hp() <= 0);
    };
    if (std::ranges::none_of(records, isHere)) {
      barrel->Despawn();
    }
  }
  for (const BarrelSyncData& record : records) {
    // A barrel that already stands there is left as it is, its hit points included.
    if (record.Hp > 0 && !_barrelsStorage->GetBarrelByPosition(record.Position)) {
      _barrelsFactory->CreateBarrel(record.Position, record.Hp);
    }
  }
}

}  // namespace ringfall::game
