#pragma once

#include <memory>
#include <string>

#include "game/hud/cameras/camera_controller.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

class AvatarTransformPoints;
class IAvatarAnimationController;
class IAvatarHittingController;
class ICharacterModel;
class IInventory;
class IStatisticContainer;
class IWeaponsContainer;

class IHavePosition {
 public:
  virtual ~IHavePosition() = default;

  virtual Vec3 Position() const = 0;
};

// A human player or a bot. The scene's ICharactersStorage holds it, and it holds its parts. Parts,
// weapons and whoever aims at it point back by Handle, so every implementation is a Listener.
class ICharacter : public IHavePosition, public virtual IDisposable {
 public:
  // Unique in a match: the owner id that bullets and hits carry.
  virtual int Id() const = 0;
  // This client simulates it: its own player and, on the master client, the bots.
  virtual bool IsLocal() const = 0;
  virtual bool IsBot() const = 0;
  virtual bool IsInvulnerability() const = 0;
  virtual const std::string& Nickname() const = 0;
  virtual ECameraControllerType CameraControllerType() const = 0;

  virtual std::shared_ptr<ICharacterModel> Model() const = 0;
  virtual std::shared_ptr<IWeaponsContainer> WeaponsContainer() const = 0;
  virtual std::shared_ptr<IStatisticContainer> StatisticContainer() const = 0;
  virtual std::shared_ptr<IInventory> Inventory() const = 0;
  virtual std::shared_ptr<IAvatarHittingController> AvatarHittingController() const = 0;
  virtual std::shared_ptr<IAvatarAnimationController> AvatarAnimationController() const = 0;
  // Its object is the character's view.
  virtual Handle<game::AvatarTransformPoints> AvatarTransformPoints() const = 0;

  virtual void Die() = 0;
  virtual void Spawn() = 0;
  virtual void Destroy() = 0;
  virtual void StartInvulnerability() = 0;
  virtual void BreakInvulnerability() = 0;
  virtual void SetAvatarTransformPoints(Handle<game::AvatarTransformPoints> points) = 0;
  virtual void SetCameraControllerType(ECameraControllerType type) = 0;

  // The one who holds this device.
  bool IsLocalPlayer() const { return IsLocal() && !IsBot(); }

  Event<> OnDie;
  Event<> OnSpawn;
  Event<> OnDispose;
};

}  // namespace ringfall::game
