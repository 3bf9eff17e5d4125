#pragma once

#include <string>

#include "services/network/game_mode.h"

namespace ringfall::services {

// What the joined room was created with. Outside a room each of these throws.
template <class TGameModeType>
class INetworkRoomDataProvider {
 public:
  virtual ~INetworkRoomDataProvider() = default;

  virtual std::string GetMapKey() const = 0;
  virtual std::string GetRoomName() const = 0;
  virtual TGameModeType GetGameMode() const = 0;
};

template <class TGameModeType>
class RelayRoomDataProvider final : public INetworkRoomDataProvider<TGameModeType> {
 public:
  std::string GetMapKey() const override;
  std::string GetRoomName() const override;
  TGameModeType GetGameMode() const override;
};

extern template class RelayRoomDataProvider<EGameMode>;

}  // namespace ringfall::services
