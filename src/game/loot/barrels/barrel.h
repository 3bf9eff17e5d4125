#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class IAudioController3D;
}
namespace ringfall::services {
class INetworkEventSystem;
}

namespace ringfall::game {

class IBarrelsStorage;
class IBullet;
class ICharacter;
class ICharactersStorage;
struct BarrelsData;

KESTREL_ENUM(EBarrelLogicUnit, Explode, SetPosition, Hit, DespawnFromView, Despawn);

// An explosive barrel. Bullets strike it on every client, but only the master counts the damage.
class IBarrel : public core::ILogic<EBarrelLogicUnit> {
 public:
  virtual int Hp() const = 0;
  // Its identity between clients.
  virtual Vec3 Position() const = 0;
  virtual void SetPosition(const Vec3& position) = 0;
  // Hurts those in reach that this client simulates. The barrel stays registered for a while.
  virtual void Explode(int bulletOwnerId) = 0;
  // Takes it away at once, with no explosion.
  virtual void Despawn() = 0;

  // With the shooter's id; once, and only on the master.
  Event<const IBarrel&, int> OnExplosion;
};

class Barrel final : public IBarrel, public Listener {
 public:
  // Added to the radius, since distances are measured between centres.
  static constexpr float BarrelAndPlayerSize = 1.6f;
  static constexpr char BarrelExplosionSoundName[] = "BarrelExplosion";

  Barrel(Handle<IBarrelsStorage> barrels, const BarrelsData& data,
         std::shared_ptr<ICharactersStorage> characters,
         std::shared_ptr<core::IAudioController3D> audio,
         std::shared_ptr<services::INetworkEventSystem> events);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  int Hp() const override { return _hp; }
  Vec3 Position() const override { return _position; }
  void SetPosition(const Vec3& position) override;
  void Explode(int bulletOwnerId) override;
  void Despawn() override { _binder->InvokeEvent(LogicUnit::Despawn); }

 private:
  void Hit(Handle<IBullet> bullet);
  void TakeDamageFromExplosion(ICharacter& character, int damage, int damageOwnerId) const;
  void DespawnFromView();

  Handle<IBarrelsStorage> _barrelsStorage;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<core::IAudioController3D> _audioController;
  std::shared_ptr<services::INetworkEventSystem> _networkEventSystem;
  int _hp;
  int _maxDamage;
  float _radius;
  Vec3 _position{0};
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
