#pragma once

#include <string>
#include <vector>

#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_type.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

class ICharacter;

// The last three are the killer's id, the weapon's id, and the ids of the others who did damage.
using OnDieDelegate = Event<EHitType, EDamageType, EWeaponType, int, int, const std::vector<int>&>;
// The last two are the attacker's id and the whole damage, whatever armor took of it.
using OnHitDelegate = Event<EHitType, EDamageType, EWeaponType, int, int>;

// A character's hit points, armor and motion, and the one damage rule of the game.
class ICharacterModel : public virtual IDisposable {
 public:
  virtual const std::string& Nickname() const = 0;
  virtual int Hp() const = 0;
  virtual int MaxHp() const = 0;
  virtual int Armor() const = 0;
  virtual int MaxArmor() const = 0;
  virtual bool IsLive() const = 0;
  virtual bool IsVisible() const = 0;
  virtual Vec2 MoveDirection() const = 0;
  virtual Vec3 Position() const = 0;
  // Where the avatar stands; a remote one trails Position.
  virtual Vec3 ViewPosition() const = 0;
  virtual Vec3 Velocity() const = 0;
  // Euler angles of the body.
  virtual Vec3 Rotation() const = 0;
  // The world point that the character aims at.
  virtual Vec3 LookPoint() const = 0;
  virtual float MoveSpeed() const = 0;
  virtual float MoveSpeedFactor() const = 0;

  // These four throw for a negative value. They know no upper bound, and SetHp(0) is no death.
  virtual void SetHp(int hp) = 0;
  virtual void SetMaxHp(int hp) = 0;
  virtual void SetArmor(int armor) = 0;
  virtual void SetMaxArmor(int armor) = 0;

  virtual void SetMoveDirection(const Vec2& direction) = 0;
  virtual void SetRotation(const Vec3& rotation) = 0;
  // With `invokeOnChange` the avatar is told to move there.
  virtual void SetPosition(const Vec3& position, bool invokeOnChange) = 0;
  virtual void SetViewPosition(const Vec3& position) = 0;
  virtual void SetVelocity(const Vec3& velocity) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetLookPoint(const Vec3& point) = 0;
  virtual void SetMoveSpeed(float moveSpeed) = 0;
  virtual void SetMoveSpeedFactor(float factor) = 0;
  // The character whose hit points these are. Damage done in its own name, as by the zone or by a
  // barrel that it set off, makes it no assist of its own death.
  virtual void SetOwner(Handle<ICharacter> owner) = 0;

  // Only on the client that simulates this character. Any armor at all takes a weapon's whole hit.
  virtual void TakeDamage(int damage, EHitType hitType, EDamageType damageType,
                          EWeaponType weaponType, int weaponId, int damageOwnerId) = 0;
  // Replays a death that another client decided.
  virtual void RaiseDieEvent(EHitType hitType, EWeaponType weaponType, EDamageType damageType,
                             int damageOwnerId, int weaponId, const std::vector<int>& assists) = 0;

  OnDieDelegate OnDie;
  // Precedes OnDie; on a killing blow its listeners may read a negative Hp.
  OnHitDelegate OnTakeDamage;
  Event<Vec3> OnChangePosition;
};

class CharacterModel final : public ICharacterModel, public Listener {
 public:
  // Starts without hit points, and so ignores damage until it is spawned.
  CharacterModel(std::string nickname, int maxHp, int maxArmor);

  const std::string& Nickname() const override { return _nickname; }
  int Hp() const override { return _hp; }
  int MaxHp() const override { return _maxHp; }
  int Armor() const override { return _armor; }
  int MaxArmor() const override { return _maxArmor; }
  bool IsLive() const override { return _hp > 0; }
  bool IsVisible() const override { return _isVisible; }
  Vec2 MoveDirection() const override { return _moveDirection; }
  Vec3 Position() const override { return _position; }
  Vec3 ViewPosition() const override { return _viewPosition; }
  Vec3 Velocity() const override { return _velocity; }
  Vec3 Rotation() const override { return _rotation; }
  Vec3 LookPoint() const override { return _lookPoint; }
  float MoveSpeed() const override { return _moveSpeed; }
  float MoveSpeedFactor() const override { return _moveSpeedFactor; }

  void SetHp(int hp) override;
  void SetMaxHp(int hp) override;
  void SetArmor(int armor) override;
  void SetMaxArmor(int armor) override;
  void SetMoveDirection(const Vec2& direction) override { _moveDirection = direction; }
  void SetRotation(const Vec3& rotation) override { _rotation = rotation; }
  void SetPosition(const Vec3& position, bool invokeOnChange) override;
  void SetViewPosition(const Vec3& position) override { _viewPosition = position; }
  void SetVelocity(const Vec3& velocity) override { _velocity = velocity; }
  void SetVisible(bool visible) override { _isVisible = visible; }
  void SetLookPoint(const Vec3& point) override { _lookPoint = point; }
  void SetMoveSpeed(float moveSpeed) override { _moveSpeed = moveSpeed; }
  void SetMoveSpeedFactor(float factor) override { _moveSpeedFactor = factor; }
  void SetOwner(Handle<ICharacter> owner) override { _owner = std::move(owner); }

  void TakeDamage(int damage, EHitType hitType, EDamageType damageType, EWeaponType weaponType,
                  int weaponId, int damageOwnerId) override;
  void RaiseDieEvent(EHitType hitType, EWeaponType weaponType, EDamageType damageType,
                     int damageOwnerId, int weaponId, const std::vector<int>& assists) override;
  void Dispose() override;

 private:
  bool IsOwner(int characterId) const;

  std::string _nickname;
  int _hp = 0;
  int _maxHp;
  int _armor = 0;
  int _maxArmor;
  Vec2 _moveDirection{0};
  Vec3 _position{0};
  Vec3 _viewPosition{0};
  Vec3 _rotation{0};
  Vec3 _lookPoint{0};
  Vec3 _velocity{0};
  bool _isVisible = false;
  float _moveSpeed = 5;
  float _moveSpeedFactor = 1;
  Handle<ICharacter> _owner;
  // Who else did damage since the last death, each once, in order.
  std::vector<int> _assists;
};

}  // namespace ringfall::game
