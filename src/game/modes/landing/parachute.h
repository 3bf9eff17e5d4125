#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"

namespace kestrel {
class AudioSource;
}

namespace ringfall::core {
class IAudioController;
class IPoolWrapper;
}  // namespace ringfall::core

namespace ringfall::game {

class ICharacter;

KESTREL_ENUM(EParachuteControllerLogicUnit, InitializeTimer, Destroy, SetPositionFromView,
             ParashuteOpened);

// Every jumper falls freely for this long.
inline constexpr float kSecondsToOpenParachute = 1;

// One character's way down from the airplane.
class IParachuteController : public core::ILogic<EParachuteControllerLogicUnit> {
 public:
  // Starts the free fall, which lasts this many seconds.
  virtual void InitializeAirdrop(float timeToOpenParachute) = 0;

  // The canopy has opened.
  Event<> OnAirDrop;
};

// Holds a pooled object until the first touch of ground after the opening, or the character's end.
class ParachuteController final : public IParachuteController, public Listener {
 public:
  static constexpr const char* ParachuteSoundPath = "Parachute";

  ParachuteController(Handle<ICharacter> character, std::shared_ptr<core::IPoolWrapper> poolWrapper,
                      std::shared_ptr<core::IAudioController> audioController);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void InitializeAirdrop(float timeToOpenParachute) override;

 private:
  void BorrowSound();
  void SetPositionFromView(const Vec3& position);
  void ParachuteOpened();
  void Destroy();

  Handle<ICharacter> _character;
  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  std::shared_ptr<core::IAudioController> _audioController;
  // Empty once the object is back in its pool, and may be somebody else's.
  core::BinderRef<LogicUnit> _binder;
  Handle<AudioSource> _audioSource;
};

class IParachuteFactory {
 public:
  virtual ~IParachuteFactory() = default;

  // For a player or a bot, whose container must keep it. Nothing shows until the airdrop.
  virtual std::shared_ptr<IParachuteController> CreateParachute(ICharacter& character) = 0;
};

class ParachuteFactory final : public IParachuteFactory {
 public:
  static constexpr const char* kTemplateName = "Parachute";

  using Inject = Needs<core::IPoolWrapper, core::IAudioController>;
  ParachuteFactory(std::shared_ptr<core::IPoolWrapper> poolWrapper,
                   std::shared_ptr<core::IAudioController> audioController)
      : _poolWrapper(std::move(poolWrapper)), _audioController(std::move(audioController)) {}

  std::shared_ptr<IParachuteController> CreateParachute(ICharacter& character) override;

 private:
  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  std::shared_ptr<core::IAudioController> _audioController;
};

}  // namespace ringfall::game
