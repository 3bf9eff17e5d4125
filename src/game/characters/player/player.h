/*
 * Declares the player as other code sees it and the class behind it. The constructor takes the
 * ready parts, the setters add the avatar's transform points and the camera type, and Build comes
 * after them to enter the player in the storage. From then on Spawn and Die may alternate until
 * Dispose ends its life.
 */
#pragma once

#include "game/characters/character.h"

namespace ringfall::services {
class INetworkContainer;
}

namespace ringfall::game {

class IAvatarsContainer;
class ICharactersStorage;

// A human's character, on this device or mirrored from another.
class IPlayer : public ICharacter {
 public:
  // The number by which the storage is searched for the owner of a network object, since Id
  // returns it too.
  virtual int NetworkdId() const = 0;
  virtual std::shared_ptr<services::INetworkContainer> NetworkContainer() const = 0;
  virtual std::shared_ptr<IAvatarsContainer> AvatarsContainer() const = 0;

  // Registers the player, and returns it. The storage holds the player, so the way back is weak.
  virtual std::shared_ptr<IPlayer> Build(Handle<ICharactersStorage> charactersStorage) = 0;
};

class Player final : public IPlayer, public Listener {
 public:
  static constexpr float DefaultMoveSpeedFactor = 1;
  // Handed to the model as its move speed factor while the weapons container reports aiming.
  static constexpr float AimingMoveSpeedFactor = 0.7f;
  // Seconds.
  static constexpr float InvulnerabilityTime = 3;

  Player(bool isLocal, std::shared_ptr<ICharacterModel> model,
         std::shared_ptr<services::INetworkContainer> networkContainer,
         std::shared_ptr<IAvatarsContainer> avatarsContainer,
         std::shared_ptr<IWeaponsContainer> weaponsContainer,
         std::shared_ptr<IInventory> inventory);

  int Id() const override { return NetworkdId(); }
  int NetworkdId() const override;
  bool IsLocal() const override { return _isLocal; }
  // Bots are characters of another kind; this class stands for humans only, local or not.
  bool IsBot() const override { return false; }
  bool IsInvulnerability() const override;
  const std::string& Nickname() const override;
  Vec3 Position() const override;
  // None until SetCameraControllerType is called; the networked builder sets ThirdPerson on
  // copies.
  ECameraControllerType CameraControllerType() const override { return _cameraControllerType; }

  std::shared_ptr<ICharacterModel> Model() const override { return _model; }
  std::shared_ptr<IWeaponsContainer> WeaponsContainer() const override { return _weapons; }
  std::shared_ptr<IStatisticContainer> StatisticContainer() const override { return _statistics; }
  std::shared_ptr<IInventory> Inventory() const override { return _inventory; }
  std::shared_ptr<services::INetworkContainer> NetworkContainer() const override {
    return _network;
  }
  std::shared_ptr<IAvatarsContainer> AvatarsContainer() const override { return _avatars; }
  std::shared_ptr<IAvatarHittingController> AvatarHittingController() const override;
  std::shared_ptr<IAvatarAnimationController> AvatarAnimationController() const override;
  Handle<game::AvatarTransformPoints> AvatarTransformPoints() const override { return _points; }

  // Must be called on a player that a shared pointer already holds, since it hands out shared
  // pointers to itself.
  std::shared_ptr<IPlayer> Build(Handle<ICharactersStorage> charactersStorage) override;
  // Leaves hit points and position to the spawner.
  void Spawn() override;
  // Sets the hit points to 0 itself, whereas Spawn does not restore them.
  void Die() override;
  // A player goes with its network object, or with the scene.
  void Destroy() override {}
  // Starts the full 3 seconds anew at each call, whatever was left of an earlier protection.
  void StartInvulnerability() override { SetInvulnerability(InvulnerabilityTime); }
  // Ends the protection by the same path as its start, with 0 seconds, so a copy's flashing is
  // told of it as well.
  void BreakInvulnerability() override { SetInvulnerability(0); }
  void SetAvatarTransformPoints(Handle<game::AvatarTransformPoints> points) override {
    _points = std::move(points);
  }
  void SetCameraControllerType(ECameraControllerType type) override {
    _cameraControllerType = type;
  }
  // May be called more than once; calls after the first do nothing.
  void Dispose() override;

 private:
  void SetInvulnerability(float seconds);
  // Called from Dispose alone, after the listeners have been told.
  void DisposeParts();

  bool _isLocal;
  // Set once and never cleared: a disposed player is not brought back.
  bool _isDisposed = false;
  ECameraControllerType _cameraControllerType = ECameraControllerType::None;
  std::shared_ptr<ICharacterModel> _model;
  std::shared_ptr<IStatisticContainer> _statistics;
  std::shared_ptr<IInventory> _inventory;
  std::shared_ptr<services::INetworkContainer> _network;
  std::shared_ptr<IAvatarsContainer> _avatars;
  std::shared_ptr<IWeaponsContainer> _weapons;
  // Also tells which scene object the player was built on, when a network object is destroyed.
  Handle<game::AvatarTransformPoints> _points;
  // Empty until Build; Dispose reads that as never having been registered.
  Handle<ICharactersStorage> _charactersStorage;
};

}  // namespace ringfall::game
