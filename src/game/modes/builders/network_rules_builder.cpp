/*
 * Chooses between the normal network rules and a closed room by the ping read when Build runs. A
 * ping within the limit sets the ping rule, the background timeout and an advert handler; a higher
 * one takes PlayAlone, which closes the room and lifts the limits. Both paths set the timeout
 * through AllowEndlessBackground.
 */
#include "game/modes/builders/network_rules_builder.h"

#include <limits>

#include "game/modes/round/room_countdown.h"
#include "kestrel/support/log.h"
#include "services/network/connection/disconnect_observer.h"
#include "services/plugins/ads/ads.h"

namespace ringfall::game {

using enum core::EConfigProperty;

GameNetworkRulesBuilder::GameNetworkRulesBuilder(
    std::shared_ptr<core::IMainConfig> config,
    std::shared_ptr<services::INetworkDiconnectObserver> observer,
    std::shared_ptr<services::IAds> ads, std::shared_ptr<PingProvider> pingProvider,
    std::shared_ptr<services::INetworkProperties> room)
    : _config(std::move(config)),
      _observer(std::move(observer)),
      _ads(std::move(ads)),
      _pingProvider(std::move(pingProvider)),
      _room(std::move(room)) {}

void GameNetworkRulesBuilder::Build() {
  // The limit itself still passes: with 150 configured, 150 plays online and 151 plays alone.
  if (_pingProvider->GetPing() > _config->GetIntegerValue(MaxPingForOnlinePlay)) {
    PlayAlone();
    return;
  }
  AllowEndlessBackground(false);
  _observer->SetDisconnectByPingEnable(_config->GetBooleanValue(DisconnectByPingEnable));
  _observer->SetMaxPingForDisconnect(_config->GetIntegerValue(DisconnectMaxPing),
                                     _config->GetFloatValue(DisconnectMaxPingTimeOut));
  // Lets an advert take longer than the background timeout. After PlayAlone this is not reached,
  // so no advert brings the short timeout back.
  _ads->SetOnShowAd({this, &GameNetworkRulesBuilder::AllowEndlessBackground});
}

void GameNetworkRulesBuilder::PlayAlone() {
  Log::Error("High ping! The game is in a closed room. Disable by ping - disabled.");
  _observer->SetDisconnectByPingEnable(false);
  AllowEndlessBackground(true);
  CloseRoom(*_room);
}

void GameNetworkRulesBuilder::AllowEndlessBackground(bool isAllowed) {
  _observer->SetDisconnectBackgroundTimeout(
      isAllowed ? std::numeric_limits<float>::max()
                : _config->GetIntegerValue(DisconnectApplicationPauseTimeoutGame));
}

}  // namespace ringfall::game
