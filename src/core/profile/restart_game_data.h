/*
 * Holds at most one request to play again, in memory, until it is removed. Setting a new one
 * replaces the one before.
 */
#pragma once

#include <optional>
#include <string>

#include "services/network/game_mode.h"

namespace ringfall::core {

// The request to play again, carried from the results window to the loading scene.
struct SharedRestartGameData {
  std::string MapKey;
  EGameMode GameMode;
};

class ISharedRestartGameDataController {
 public:
  virtual ~ISharedRestartGameDataController() = default;

  virtual bool HasData() const = 0;
  virtual std::optional<SharedRestartGameData> GetData() const = 0;
  virtual void SetData(SharedRestartGameData data) = 0;
  virtual void RemoveData() = 0;
};

class SharedRestartGameDataController final : public ISharedRestartGameDataController {
 public:
  bool HasData() const override { return _data.has_value(); }
  // Gives a copy, or nothing when no request is set. The request itself stays, so a reader that is
  // done with it has to call RemoveData.
  std::optional<SharedRestartGameData> GetData() const override { return _data; }
  void SetData(SharedRestartGameData data) override { _data = std::move(data); }
  void RemoveData() override { _data.reset(); }

 private:
  std::optional<SharedRestartGameData> _data;
};

}  // namespace ringfall::core
