/*
 * Defines what a bot adds to an ordinary character, and the class that ties one bot's parts
 * together. A bot starts with its model, AI model, weapons and inventory but without a body: its
 * controllers container is filled and its transform points are set afterwards, and Build then
 * hands it to the characters storage. The bot shares ownership of its parts, yet holds the storage
 * and the transform points through handles, so it keeps neither alive.
 */
#pragma once

#include "game/characters/character.h"

namespace ringfall::game {

class IBotAiModel;
class IBotControllersContainer;
class ICharactersStorage;

// Every client of a room holds one for each bot. It is local on the master, which simulates it, and
// a copy everywhere else.
class IBot : public ICharacter {
 public:
  // Both ends are included. The bot factory draws new ids from these 8999 and tries again while a
  // character already has the one drawn, so the range must stay larger than the number of bots, or
  // the draw would not end.
  static constexpr int kMinId = 1000;
  static constexpr int kMaxId = 9998;

  virtual std::shared_ptr<IBotControllersContainer> ControllersContainer() const = 0;
  virtual std::shared_ptr<IBotAiModel> AiModel() const = 0;
  // A bot can change sides after it was made, so code that depends on this should ask IsLocal each
  // time and not keep the answer.
  virtual void SetIsLocal(bool isLocal) = 0;
  // Registers the bot, and returns it. The storage holds the bot, so the way back is weak.
  virtual std::shared_ptr<IBot> Build(Handle<ICharactersStorage> charactersStorage) = 0;

  Event<> OnBuilded;
  Event<bool> OnChangeLocal;
};

class Bot final : public IBot, public Listener {
 public:
  // Seconds.
  static constexpr float InvulnerabilityTime = 3;

  // No statistics container is passed in. The transform points and the storage come later, through
  // SetAvatarTransformPoints and Build.
  Bot(int id, bool isLocal, std::shared_ptr<ICharacterModel> model,
      std::shared_ptr<IBotControllersContainer> botControllersContainer,
      std::shared_ptr<IWeaponsContainer> weaponsContainer, std::shared_ptr<IBotAiModel> botAiModel,
      std::shared_ptr<IInventory> inventory);

  int Id() const override { return _id; }
  bool IsLocal() const override { return _isLocal; }
  bool IsBot() const override { return true; }
  bool IsInvulnerability() const override;
  const std::string& Nickname() const override;
  Vec3 Position() const override;
  ECameraControllerType CameraControllerType() const override { return _cameraControllerType; }

  std::shared_ptr<ICharacterModel> Model() const override { return _model; }
  std::shared_ptr<IBotAiModel> AiModel() const override { return _aiModel; }
  std::shared_ptr<IWeaponsContainer> WeaponsContainer() const override { return _weapons; }
  std::shared_ptr<IStatisticContainer> StatisticContainer() const override { return _statistics; }
  std::shared_ptr<IInventory> Inventory() const override { return _inventory; }
  // Hands out the bot's own container, which the builder fills through this pointer once the bot
  // exists.
  std::shared_ptr<IBotControllersContainer> ControllersContainer() const override {
    return _controllers;
  }
  std::shared_ptr<IAvatarHittingController> AvatarHittingController() const override;
  std::shared_ptr<IAvatarAnimationController> AvatarAnimationController() const override;
  Handle<game::AvatarTransformPoints> AvatarTransformPoints() const override { return _points; }

  std::shared_ptr<IBot> Build(Handle<ICharactersStorage> charactersStorage) override;
  void SetIsLocal(bool isLocal) override;
  // Leaves hit points and position to the caller.
  void Spawn() override;
  void Die() override;
  // For the registry alone, which must forget the bot too.
  void Destroy() override;
  void StartInvulnerability() override { SetInvulnerability(InvulnerabilityTime); }
  // Takes the same path as the start, with 0 seconds in place of 3.
  void BreakInvulnerability() override { SetInvulnerability(0); }
  void SetAvatarTransformPoints(Handle<game::AvatarTransformPoints> points) override {
    _points = std::move(points);
  }
  void SetCameraControllerType(ECameraControllerType type) override {
    _cameraControllerType = type;
  }
  void Dispose() override;

 private:
  void SetInvulnerability(float seconds);

  int _id;
  bool _isLocal;
  bool _isDisposed = false;
  bool _isDestroyed = false;
  // Stays None until the builder has given the bot its controllers, and then becomes ThirdPerson.
  ECameraControllerType _cameraControllerType = ECameraControllerType::None;
  std::shared_ptr<ICharacterModel> _model;
  std::shared_ptr<IBotAiModel> _aiModel;
  std::shared_ptr<IStatisticContainer> _statistics;
  std::shared_ptr<IInventory> _inventory;
  std::shared_ptr<IBotControllersContainer> _controllers;
  std::shared_ptr<IWeaponsContainer> _weapons;
  // Empty until the builder has made the view. The points sit on that scene object, which the bot
  // does not own.
  Handle<game::AvatarTransformPoints> _points;
  Handle<ICharactersStorage> _charactersStorage;
};

}  // namespace ringfall::game
