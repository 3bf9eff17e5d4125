#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/ordered_map.h"
#include "services/plugins/store/stored_remainder.h"

namespace ringfall::services {
class IPlayerPrefsSecure;
}

namespace ringfall::liveops {

KESTREL_ENUM(EStatisticType, GameStart, GameWin, GameLose, AdsWatch);

// Lifetime counts. Each scene has its own, which loads what the earlier ones stored.
class IGameStatisticStorage {
 public:
  virtual ~IGameStatisticStorage() = default;

  // The other two throw before it.
  virtual void Load() = 0;
  // Stores the counts at once.
  virtual void Increment(EStatisticType statisticType) = 0;
  virtual int Get(EStatisticType statisticType) const = 0;
};

class GameStatisticStorage final : public IGameStatisticStorage {
 public:
  static constexpr std::string_view PrefsKey = "GameStatisticController.DataStorage";

  using Inject = Needs<services::IPlayerPrefsSecure>;
  explicit GameStatisticStorage(std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs);

  void Load() override;
  void Increment(EStatisticType statisticType) override;
  int Get(EStatisticType statisticType) const override;

 private:
  void RequireLoaded() const;

  std::shared_ptr<services::IPlayerPrefsSecure> _playerPrefs;
  std::optional<OrderedMap<EStatisticType, int>> _dataStorage;
  // Stored counts that this version does not keep or cannot read, written back with the others.
  services::StoredRemainder _unread;
};

}  // namespace ringfall::liveops
