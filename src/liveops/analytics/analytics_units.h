/*
 * Declares the enums whose values analytics events report as text, mostly through lookup tables
 * elsewhere, so a new value needs a row in its table before it can be sent.
 */
#pragma once

#include "kestrel/support/enum.h"

namespace ringfall::liveops {

// The number 1 is left without a name, so the values must not be treated as consecutive.
KESTREL_ENUM(ESoftCurrencyCategory, BuyItem = 0, Reward = 2);
KESTREL_ENUM(ESoftCurrencyScreen, BattleResults, Shop);
KESTREL_ENUM(EVideoAdsWatchPlacement, MainScreen, BattleResult);
KESTREL_ENUM(EUiScreen, MainMenu);
KESTREL_ENUM(EUiButton, StartBattle, Survival, Deathmatch, Polygon);
KESTREL_ENUM(EDailyChallengeResult, Skip, Finish);
KESTREL_ENUM(ETechProblemsId, FpsLag);

KESTREL_ENUM(EBattleFinishReason, Disconnect, Leave, CloseGame, Normal);
KESTREL_ENUM(EBattleFinishPlayerResult, Win, Lose, NoResult);
KESTREL_ENUM(EBattleFinishMap, GameOne);
KESTREL_ENUM(EStageGameType, Load, Airport, Flight, Landing, Game, GameFinish);

}  // namespace ringfall::liveops
