/*
 * Collects what happens in one match and turns it into the parameters of the "battle_finish"
 * event. Setters overwrite values and the Add methods accumulate, all in one data record, until
 * GetParameters flattens that record into named values. Building the parameters also raises a flag
 * that tells others the event has been made. Clear then empties the record for the next match. The
 * local Text overloads supply the wording of the enums that only this event reports.
 */
#include "liveops/analytics/battle_finish.h"

#include "kestrel/support/json_mapper.h"
#include "liveops/analytics/analytics_units_converter.h"

namespace ringfall::liveops {
namespace {

std::string Text(EBattleFinishReason value) {
  using enum EBattleFinishReason;
  return TextOf(value, {{Disconnect, "disconnect"},
                        {Leave, "leave"},
                        {CloseGame, "close_game"},
                        {Normal, "normal"}});
}

std::string Text(EBattleFinishPlayerResult value) {
  using enum EBattleFinishPlayerResult;
  return TextOf(value, {{Win, "win"}, {Lose, "lose"}, {NoResult, ""}});
}

std::string Text(EBattleFinishMap value) {
  return TextOf(value, {{EBattleFinishMap::GameOne, "game_1"}});
}

std::string Text(EStageGameType value) {
  using enum EStageGameType;
  return TextOf(value, {{Load, "load"},
                        {Airport, "prep_takeof"},
                        {Flight, "flight"},
                        {Landing, "landing"},
                        {Game, "game"},
                        {GameFinish, "game_finish"}});
}

}  // namespace

// Overwrites these four values only. Counters gathered so far stay, so starting a new match from
// zero takes a call to Clear.
void AnalyticsBattleFinishController::SetBattleData(const std::string& battleId,
                                                    const std::string& skinSpawns, int gamesCount,
                                                    EBattleFinishMap map) {
  _data.BattleId = battleId;
  _data.SkinSpawns = skinSpawns;
  _data.GamesCount = gamesCount;
  _data.Map = map;
}

void AnalyticsBattleFinishController::SetValues(const BattleOutcome& outcome) {
  // Assigns just the base part of the record. The battle id, the counters and the weapon table
  // live in the derived part and keep their values.
  static_cast<BattleOutcome&>(_data) = outcome;
  if (outcome.PlayerResult == EBattleFinishPlayerResult::Win &&
      outcome.GameMode == EGameMode::Survival) {
    // Replaces the last sampled balance: a record holding 3 bots and 2 players becomes 0 and 1. A
    // later SetBalance would overwrite this again.
    SetBalance(0, 1);
  }
}

void AnalyticsBattleFinishController::SetBalance(int botsCount, int playersCount) {
  _data.BotsCount = botsCount;
  _data.PlayersCount = playersCount;
}

void AnalyticsBattleFinishController::AddUseWeaponShot(const std::string& weaponName,
                                                       int shotsCount) {
  // The weapon and its counter are created at first use, so a weapon that never fired has no
  // "shots" entry. Two calls with 1 for a new weapon leave "shots" at 2.
  _data.WeaponsInfo[weaponName]["shots"] += shotsCount;
}

void AnalyticsBattleFinishController::AddUseWeaponHit(const std::string& weaponName,
                                                      int hitsCount) {
  _data.WeaponsInfo[weaponName]["hits"] += hitsCount;
}

void AnalyticsBattleFinishController::AddUseWeaponKill(const std::string& weaponName,
                                                       int killsCount) {
  _data.WeaponsInfo[weaponName]["kills"] += killsCount;
}

void AnalyticsBattleFinishController::AddUseWeaponDamage(const std::string& weaponName,
                                                         int damageValue) {
  // Adds up points of damage, not the number of hits: 30 and then 12 give 42.
  _data.WeaponsInfo[weaponName]["damage"] += damageValue;
}

services::AnalyticsParameters AnalyticsBattleFinishController::GetParameters() {
  // Stays set until Clear or ResetWasDataCreated. The pause controller reads it to avoid storing a
  // match whose event was already made.
  _wasDataCreated = true;
  // Nested values are dumped to JSON text further down, so the event itself remains a flat list of
  // names and values.
  const Json balance =
      Json::Object({{"count_bots", _data.BotsCount}, {"count_players", _data.PlayersCount}});
  const Json map = Json::Object({{"use_count", _data.MiniMapOpenCount},
                                 {"zoom_in_count", _data.MiniMapZoomInCount},
                                 {"zoom_out_count", _data.MiniMapZoomOutCount}});
  return {{"battle_id", _data.BattleId},
          {"skin_spawns", _data.SkinSpawns},
          {"games_count", _data.GamesCount},
          {"duration", _data.Duration},
          {"finish_reason", Text(_data.FinishReason)},
          {"map", Text(_data.Map)},
          {"player_result", Text(_data.PlayerResult)},
          {"soft_reward", _data.SoftReward},
          {"rank", _data.Rank},
          {"avg_fps", _data.AverageFps},
          {"avg_ping", _data.AveragePing},
          {"max_ping", _data.MaxPing},
          {"current_mode", EnumName(_data.GameMode)},
          {"player_balance", balance.Dump()},
          {"count_loot", _data.LootTakeCount},
          {"mini_map", map.Dump()},
          {"use_weapons", JsonMapper::Current().ToText(_data.WeaponsInfo)},
          {"stage_game", Text(_gameStage)},
          {"use_manual_landing", _data.UseManualLanding},
          {"ads_watch", _data.AdsWatch}};
}

void AnalyticsBattleFinishController::Clear() {
  // Resets counters, flags and weapon table at once. The game stage survives because it is a field
  // of the controller and not of this record.
  _data = {};
  _wasDataCreated = false;
}

}  // namespace ringfall::liveops
