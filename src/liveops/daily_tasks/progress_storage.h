#pragma once

#include <memory>
#include <vector>

#include "kestrel/support/enum.h"

namespace ringfall::liveops {

struct DailyTaskProgressData;

// The names also form translation keys, and go to analytics.
KESTREL_ENUM(EDailyTasksType, DealDamage, HitTheTopInBattleRoyale, HitTheTopInDeatmatch,
             KillEnemiesInBattleRoyale, KillEnemiesInDeatmatch,
             KillEnemiesWitchSniperRifleInBatlleRoyale, KillEnemiesWithMashineGunInBatlleRoyale,
             KillEnemiesWithMelee, KillEnemiesWithPistolsInBatlleRoyale,
             KillEnemiesWithRifleInBatlleRoyale, KillEnemiesWithShotgunInBatlleRoyale,
             KillEnemiesWithSubmashineGunInBatlleRoyale, MakeHeadshots, OpenPlayerDropItem,
             OpenStartDropItem, PlayBattleRoyale, PlayDeatmatch,
             RecoverHpWithAidKitsInBatlleRoyale);

// The player's tasks, one slot for each rank. Only SaveTasks writes to the store.
class IDailyTasksProgressStorage {
 public:
  using Progress = std::shared_ptr<DailyTaskProgressData>;

  virtual ~IDailyTasksProgressStorage() = default;

  virtual void Initialize() = 0;
  // An empty slot is null.
  virtual std::vector<Progress> GetDailyTaskProgressDatas() const = 0;
  virtual Progress GetDailyTaskProgressDataByRank(int rank) const = 0;
  virtual void AddProgress(EDailyTasksType taskType, int value) = 0;
  virtual void SetDailyTaskProgressData(Progress progressData) = 0;
  virtual void SaveTasks() = 0;
};

}  // namespace ringfall::liveops
