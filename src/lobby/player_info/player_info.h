/*
 * Declares the logic side of the player's panel and the events it exchanges with its view. The
 * controller listens to the profile and the translator from its constructor on, and sends to the
 * view through the binder it gets in `BinderInitialize`. `Dispose` ends the listening.
 */
#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::services {
class INetworkConnector;
class ITranslator;
}  // namespace ringfall::services

namespace ringfall::lobby {

// All four go from the controller to the view. `SetTranslator` has to arrive before `SetDanger` or
// `Retranslate`, since both of those write translated text.
KESTREL_ENUM(ELobbyPlayerInfoLogicUnit, SetNickname, SetDanger, SetTranslator, Retranslate);

// The panel with the player's nickname and public rating. It follows the profile, and passes every
// saved nickname on to the multiplayer service.
class ILobbyPlayerInfo : public core::ILogic<ELobbyPlayerInfoLogicUnit>,
                         public virtual IDisposable {
 public:
  // Shows a name without saving it, so the next profile change replaces it with the profile's own.
  virtual void SetNickname(const std::string& nickname) = 0;
  virtual void SetDanger(int danger) = 0;
};

class LobbyPlayerInfoController final : public ILobbyPlayerInfo, public Listener {
 public:
  using Inject = Needs<core::SharedData, services::ITranslator, services::INetworkConnector>;
  LobbyPlayerInfoController(std::shared_ptr<core::SharedData> sharedData,
                            std::shared_ptr<services::ITranslator> translator,
                            std::shared_ptr<services::INetworkConnector> networkConnector);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void SetNickname(const std::string& nickname) override;
  void SetDanger(int danger) override;
  void Dispose() override;

 private:
  // Sends both values on every change, without checking which one changed.
  void FollowProfile();

  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<services::INetworkConnector> _networkConnector;
  // Set in `BinderInitialize`. The setters and the language handler all send through it.
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
