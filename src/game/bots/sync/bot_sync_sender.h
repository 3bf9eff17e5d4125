#pragma once

#include <map>

#include "core/lifecycle/updatable.h"
#include "kestrel/support/container.h"
#include "kestrel/support/math.h"
#include "services/network/events/event_system.h"

namespace ringfall::game {

class IBot;
class IBotManager;
class ICharacter;
class ICharactersStorage;

// Tells the room what the master's bots do, and takes the bots over when this client becomes the
// master. It runs on every client, and sends only on the master.
class IBotSyncSender : public core::IUpdatable, public virtual IDisposable {
 public:
  // Before any bot exists, and before the mode listens for a change of master.
  virtual void BindSendEvents() = 0;
};

class BotSyncSender final : public IBotSyncSender, public Listener {
 public:
  // Seconds from one report of positions and hit points to the next. A report tells where each
  // bot is and how fast it goes, stamped with the room's clock.
  static constexpr float SyncBotDataDelay = 0.15f;
  // Metres a second. A bot whose velocity comes to differ by more than this from the one last
  // reported, as it starts, stops, reverses or turns, is reported at once, not at the next round.
  static constexpr float MotionChange = 0.5f;

  using Inject = Needs<IBotManager, ICharactersStorage, services::INetworkEventSystem>;
  BotSyncSender(std::shared_ptr<IBotManager> botManager,
                std::shared_ptr<ICharactersStorage> charactersStorage,
                std::shared_ptr<services::INetworkEventSystem> networkEventSystem);

  void BindSendEvents() override;
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  void OnPlayerConnected();
  void OnChangeMaster();
  void OnAddCharacter(const std::shared_ptr<ICharacter>& character);
  void OnRemoveCharacter(const std::shared_ptr<ICharacter>& character);
  void ReportLife(const Handle<IBot>& bot);
  void ReportDecisions(const Handle<IBot>& bot);
  void SendWeapon(const IBot& bot);
  // Of every local bot, or only of those whose motion changed.
  void SendBotsData(bool onlyChanged);
  bool HasBotsToReport() const;
  void Send(uint8_t code, services::NetworkValue content,
            services::ETargetGroup to = services::ETargetGroup::Others);
  // Sends only for a local bot.
  template <class Record>
  void Report(const Handle<IBot>& bot, uint8_t code, const Record& record,
              services::ETargetGroup to = services::ETargetGroup::Others);

  std::shared_ptr<IBotManager> _botManager;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<services::INetworkEventSystem> _networkEventSystem;
  float _syncBotDataTimer = 0;
  // Each bot's velocity as last reported.
  std::map<int, Vec3> _reportedVelocities;
};

}  // namespace ringfall::game
