/*
 * Defines the record behind the "battle_finish" event and the controller that fills it. A match
 * first sets its identity, then events add to the counters and a sampler refreshes the balance
 * while it runs. At the end the outcome is written over the base part of the record and the
 * parameters are read out. Reading them is not a plain query, since it also marks the record as
 * created. Clear prepares the controller for another match.
 */
#pragma once

#include "liveops/analytics/analytics_units.h"
#include "services/network/game_mode.h"
#include "services/plugins/analytics/analytics_parameters.h"

namespace ringfall::liveops {

// How a match ended, and how well it ran.
struct BattleOutcome {
  int Duration = 0;  // What the match countdown shows: the seconds left, not those played.
  // The empty braces give the zero value of the enum, so an outcome built with only some fields
  // named still has defined contents in the rest.
  EBattleFinishReason FinishReason{};
  EBattleFinishPlayerResult PlayerResult{};
  int SoftReward = 0;
  int Rank = 0;
  int AverageFps = 0;
  int AveragePing = 0;
  int MaxPing = 0;
  EGameMode GameMode{};
};

// Derives from the outcome so that the whole outcome can be assigned in one step without touching
// the fields added here.
struct AnalyticsBattleFinishData : BattleOutcome {
  services::AnalyticsValue BattleId;
  services::AnalyticsValue SkinSpawns;
  int GamesCount = 0;
  EBattleFinishMap Map{};
  // Bots and players are a snapshot, replaced by each SetBalance, unlike the counters below, which
  // grow.
  int BotsCount = 0;
  int PlayersCount = 0;
  int LootTakeCount = 0;
  int MiniMapOpenCount = 0;
  int MiniMapZoomInCount = 0;
  int MiniMapZoomOutCount = 0;
  // By weapon and by counter, both in the order of their first use.
  OrderedMap<std::string, OrderedMap<std::string, int>> WeaponsInfo;
  // Both flags can only be switched on during a match; Clear is what switches them off.
  bool UseManualLanding = false;
  bool AdsWatch = false;
};

// Gathers the values of "battle_finish" while a match is played.
class IAnalyticsBattleFinishController {
 public:
  virtual ~IAnalyticsBattleFinishController() = default;

  // True once GetParameters has built the table of this record.
  virtual bool WasDataCreated() const = 0;
  virtual void SetBattleData(const std::string& battleId, const std::string& skinSpawns,
                             int gamesCount, EBattleFinishMap map) = 0;
  // The winner of a Survival match counts as the only character left.
  virtual void SetValues(const BattleOutcome& outcome) = 0;
  // Takes totals, not changes: calling it twice with 5 and 2 leaves 5 and 2.
  virtual void SetBalance(int botsCount, int playersCount) = 0;

  // The Add methods take an increment, so passing a running total would count earlier amounts
  // again.
  virtual void AddLootTake(int count) = 0;
  virtual void AddMapOpen(int count) = 0;
  virtual void AddMapZoomIn(int count) = 0;
  virtual void AddMapZoomOut(int count) = 0;
  virtual void AddUseWeaponShot(const std::string& weaponName, int shotsCount) = 0;
  virtual void AddUseWeaponHit(const std::string& weaponName, int hitsCount) = 0;
  virtual void AddUseWeaponKill(const std::string& weaponName, int killsCount) = 0;
  virtual void AddUseWeaponDamage(const std::string& weaponName, int damageValue) = 0;
  virtual void SetGameStage(EStageGameType gameStage) = 0;
  virtual void SetUseManualLanding() = 0;
  virtual void SetAdsWatch() = 0;

  // Not const, because it also makes WasDataCreated return true.
  virtual services::AnalyticsParameters GetParameters() = 0;
  // Lowers the flag without touching the gathered values, so the same match can be reported again
  // with newer ones.
  virtual void ResetWasDataCreated() = 0;
  // The stage stays.
  virtual void Clear() = 0;
};

class AnalyticsBattleFinishController final : public IAnalyticsBattleFinishController {
 public:
  bool WasDataCreated() const override { return _wasDataCreated; }
  void SetBattleData(const std::string& battleId, const std::string& skinSpawns, int gamesCount,
                     EBattleFinishMap map) override;
  void SetValues(const BattleOutcome& outcome) override;
  void SetBalance(int botsCount, int playersCount) override;

  void AddLootTake(int count) override { _data.LootTakeCount += count; }
  void AddMapOpen(int count) override { _data.MiniMapOpenCount += count; }
  void AddMapZoomIn(int count) override { _data.MiniMapZoomInCount += count; }
  void AddMapZoomOut(int count) override { _data.MiniMapZoomOutCount += count; }
  void AddUseWeaponShot(const std::string& weaponName, int shotsCount) override;
  void AddUseWeaponHit(const std::string& weaponName, int hitsCount) override;
  void AddUseWeaponKill(const std::string& weaponName, int killsCount) override;
  void AddUseWeaponDamage(const std::string& weaponName, int damageValue) override;
  void SetGameStage(EStageGameType gameStage) override { _gameStage = gameStage; }
  void SetUseManualLanding() override { _data.UseManualLanding = true; }
  void SetAdsWatch() override { _data.AdsWatch = true; }

  services::AnalyticsParameters GetParameters() override;
  void ResetWasDataCreated() override { _wasDataCreated = false; }
  void Clear() override;

 private:
  AnalyticsBattleFinishData _data;
  // Kept apart from the data so that Clear doesn't affect it; it changes only through
  // SetGameStage.
  EStageGameType _gameStage = EStageGameType::Load;
  bool _wasDataCreated = false;
};

}  // namespace ringfall::liveops
