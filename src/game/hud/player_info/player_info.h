/*
 * Defines the messages between the player's status display and its controller, and splits the
 * controller into a shared base and two variants that differ in the standing they show. The
 * controllers send what they read over a binder, and PlayerInfoView listens at the other end.
 * BinderInitialize has to come before anything is sent, and Initialization supplies the model and
 * the statistics.
 */
#pragma once

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"
#include "game/hud/eased_number.h"
#include "kestrel/support/container.h"

namespace ringfall::services {
class ITranslator;
}

namespace ringfall::game {

class IAliveCounterBehavior;
class ICharacterEvents;
class ICharacterModel;
class ICharactersStorage;
class IRankCalculator;
class IStatisticContainer;

// The payloads have to match the view's listeners: a shared translator, a string for the nickname
// and for the two gauge texts, an int for alive and killed, and a pair of place and total for the
// rank. Retranslate carries nothing.
KESTREL_ENUM(EPlayerInfoLogicUnit, SetTranslator, Retranslate, SetNickname, SetAlive, SetKilled,
             SetRank, SetHpText, SetHpBar, SetArmorText, SetArmorBar, SetAliveTextState,
             SetRankTextState);

// The local player's name, hit points, armor, kills and standing. The mode owns and updates it.
class IPlayerInfoController : public core::ILogic<EPlayerInfoLogicUnit>,
                              public core::IUpdatable,
                              public virtual IDisposable {
 public:
  virtual void Initialization(std::shared_ptr<ICharacterModel> model,
                              std::shared_ptr<IStatisticContainer> statisticContainer) = 0;
};

// All but the standing, which depends on the mode.
class PlayerInfoControllerBase : public IPlayerInfoController, public Listener {
 public:
  void BinderInitialize(core::BinderRef<EPlayerInfoLogicUnit> binder) override { _binder = binder; }
  void Initialization(std::shared_ptr<ICharacterModel> model,
                      std::shared_ptr<IStatisticContainer> statisticContainer) override;
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 protected:
  explicit PlayerInfoControllerBase(std::shared_ptr<services::ITranslator> translator)
      : _translator(std::move(translator)) {}

  // The hook for the part that differs between modes: each final class sets up its own standing
  // here, so the base need not know the mode.
  virtual void InitializeStanding() = 0;

  // Protected, unlike the base's other fields, so that the final classes can send their own
  // standing messages.
  core::BinderRef<EPlayerInfoLogicUnit> _binder;

 private:
  // The two messages are arguments, so one routine can serve both hit points and armor. The number
  // is a copy and the method is const, so sending does not advance the stored value.
  void SendGauge(EPlayerInfoLogicUnit text, EPlayerInfoLogicUnit bar, EasedNumber shown,
                 int max) const;
  void SendArmor() const;

  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<ICharacterModel> _model;
  std::shared_ptr<IStatisticContainer> _statisticContainer;
  EasedNumber _currentHp;
  EasedNumber _currentArmor;
  int _currentKills = 0;
};

// Shows the player's place. The training ground uses it too.
class PlayerInfoControllerDeathmatch final : public PlayerInfoControllerBase {
 public:
  using Inject =
      Needs<IRankCalculator, services::ITranslator, ICharacterEvents, ICharactersStorage>;
  PlayerInfoControllerDeathmatch(std::shared_ptr<IRankCalculator> rankCalculator,
                                 std::shared_ptr<services::ITranslator> translator,
                                 std::shared_ptr<ICharacterEvents> characterEvents,
                                 std::shared_ptr<ICharactersStorage> charactersStorage);

  // Replaces the base's Dispose, which runs only if this one calls it.
  void Dispose() override;

 private:
  void InitializeStanding() override;
  void UpdateRank();

  std::shared_ptr<IRankCalculator> _rankCalculator;
  std::shared_ptr<ICharacterEvents> _characterEvents;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
};

// Shows how many are still alive.
class PlayerInfoControllerSurvival final : public PlayerInfoControllerBase {
 public:
  using Inject = Needs<IAliveCounterBehavior, services::ITranslator>;
  PlayerInfoControllerSurvival(std::shared_ptr<IAliveCounterBehavior> aliveCounterBehavior,
                               std::shared_ptr<services::ITranslator> translator)
      : PlayerInfoControllerBase(std::move(translator)),
        _aliveCounterBehavior(std::move(aliveCounterBehavior)) {}

  void CustomUpdate(float deltaTime) override;

 private:
  void InitializeStanding() override;

  std::shared_ptr<IAliveCounterBehavior> _aliveCounterBehavior;
  // Starts at 0 like the view's own count, so the two agree before the first SetAlive.
  int _currentAlive = 0;
};

}  // namespace ringfall::game
