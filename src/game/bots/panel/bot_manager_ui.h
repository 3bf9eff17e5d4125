#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"

namespace ringfall::services {
class INetworkEventSystem;
class ITranslator;
}  // namespace ringfall::services

namespace ringfall::game {

class IBotManager;

KESTREL_ENUM(EBotManagerUiLogicUnit, AddBot, RemoveBot, RemoveAllBots, SetNumberOfBots,
             SetButtonsActiveState, SetTranslator, Retranslate);

// The tab of the match menu that counts the bots, and lets the master add and remove them.
class IBotManagerUi : public core::ILogic<EBotManagerUiLogicUnit>, public virtual IDisposable {
 public:
  virtual void Initialize() = 0;
  // The count does not follow the registry by itself.
  virtual void UpdateNumberOfBots() = 0;
};

class BotManagerUiController final : public IBotManagerUi, public Listener {
 public:
  using Inject = Needs<IBotManager, services::INetworkEventSystem, services::ITranslator>;
  BotManagerUiController(std::shared_ptr<IBotManager> botManager,
                         std::shared_ptr<services::INetworkEventSystem> networkEventSystem,
                         std::shared_ptr<services::ITranslator> translator);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize() override;
  void UpdateNumberOfBots() override;
  void Dispose() override;

 private:
  void AddBots(int count);
  void RemoveBots(int count);
  void RemoveAllBots();
  bool IsMaster() const;

  std::shared_ptr<IBotManager> _botManager;
  std::shared_ptr<services::INetworkEventSystem> _networkEventSystem;
  std::shared_ptr<services::ITranslator> _translator;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
