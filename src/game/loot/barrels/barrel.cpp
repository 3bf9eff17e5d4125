/*
 * Runs the health, blast and removal of one barrel. Its view reports bullet hits through the
 * binder; the master takes the damage off, and at zero health the barrel explodes and then raises
 * OnExplosion. When the view gives up its object it reports back, which takes the barrel out of
 * the storage.
 */
#include "game/loot/barrels/barrel.h"

#include "core/audio/audio_controller.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/inventory/bullets/bullet.h"
#include "game/loot/barrels/barrels_data.h"
#include "game/loot/barrels/barrels_storage.h"
#include "services/network/events/event_system.h"

namespace ringfall::game {

constexpr int kNoWeaponId = -1;

Barrel::Barrel(Handle<IBarrelsStorage> barrels, const BarrelsData& data,
               std::shared_ptr<ICharactersStorage> characters,
               std::shared_ptr<core::IAudioController3D> audio,
               std::shared_ptr<services::INetworkEventSystem> events)
    : _barrelsStorage(std::move(barrels)),
      _charactersStorage(std::move(characters)),
      _audioController(std::move(audio)),
      _networkEventSystem(std::move(events)),
      _hp(data.Hp),
      _maxDamage(data.MaxDamage),
      _radius(data.Radius) {}

void Barrel::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(LogicUnit::Hit, this, &Barrel::Hit);
  _binder->AddListenerObject(LogicUnit::DespawnFromView, this, &Barrel::DespawnFromView);
}

void Barrel::SetPosition(const Vec3& position) {
  _position = position;
  _binder->InvokeEvent(LogicUnit::SetPosition, position);
}

void Barrel::Explode(int bulletOwnerId) {
  // Zero also marks the barrel as spent, so Hit ignores later bullets even when Explode was called
  // directly.
  _hp = 0;
  const float reach = _radius + BarrelAndPlayerSize;
  for (const auto& character : _charactersStorage->GetCharacters()) {
    const float distance = Distance(character->Position(), _position);
    if (distance < reach) {
      // With radius 4 and maximum damage 100, reach is 5.6, and a character 2.5 away takes 3.1 *
      // 100 / 4 = 77.5, cut to 77.
      const int damage = FloorToInt((reach - distance) * static_cast<float>(_maxDamage) / _radius);
      TakeDamageFromExplosion(*character, damage, bulletOwnerId);
    }
  }
  _binder->InvokeEvent(LogicUnit::Explode);
  _audioController->PlayOneSound(BarrelExplosionSoundName, _position);
}

void Barrel::Hit(Handle<IBullet> bullet) {
  if (_hp == 0) {
    return;
  }
  if (_networkEventSystem->LocalPlayerIsMaster()) {
    // Clamped, because the tests compare with exactly 0: 20 health less 35 damage gives 0, not
    // -15.
    _hp = std::max(_hp - bullet->Damage(), 0);
    if (_hp == 0) {
      const int shooterId = bullet->OwnerId();
      Explode(shooterId);
      OnExplosion.RaiseOnce(*this, shooterId);
    }
  }
  // Comes last, since the damage and the owner are read from the bullet above.
  bullet->Despawn();
}

void Barrel::TakeDamageFromExplosion(ICharacter& character, int damage, int damageOwnerId) const {
  // The master answers for bots and each client for its local character, so a blast run on several
  // clients does not hurt one character several times.
  if (character.IsBot() ? _networkEventSystem->LocalPlayerIsMaster() : character.IsLocal()) {
    character.Model()->TakeDamage(damage, EHitType::Normal, EDamageType::Barrel, EWeaponType::None,
                                  kNoWeaponId, damageOwnerId);
  }
}

void Barrel::DespawnFromView() {
  _barrelsStorage->Remove(Shared(this));
  OnExplosion.Clear();
}

}  // namespace ringfall::game
