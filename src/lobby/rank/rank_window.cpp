/*
 * Runs the league window: it sends ratings and the current league to the view, pays rewards for
 * newly reached leagues and handles the debug rating buttons. The current league is worked out
 * from the public rating each time, while `MaxLeague` in the profile marks how far rewards have
 * been paid. A payment changes the wallet and that mark inside one batch of preferences.
 * `BinderInitialize` comes before `Initialize`, which sends the first state.
 */
#include "lobby/rank/rank_window.h"

#include "core/profile/shared_data.h"
#include "kestrel/io/preferences.h"
#include "services/plugins/localization/translator.h"
#include "shop/award/item_award_window.h"

namespace ringfall::lobby {

using enum ERankWindowLogicUnit;

RankWindowController::RankWindowController(
    std::shared_ptr<core::SharedData> sharedData, std::shared_ptr<ILeagueDataProvider> leagues,
    std::shared_ptr<shop::IItemAwardWindowController> awardWindow,
    std::shared_ptr<services::ITranslator> translator, std::shared_ptr<core::IWallet> wallet,
    std::shared_ptr<core::IMainConfig> config, std::shared_ptr<core::IAudioController> audio)
    : ResultWindow(std::move(audio)),
      _sharedData(std::move(sharedData)),
      _leagues(std::move(leagues)),
      _awardWindow(std::move(awardWindow)),
      _translator(std::move(translator)),
      _wallet(std::move(wallet)),
      _config(std::move(config)) {}

void RankWindowController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  // Opening and closing are reported as results of the window, whereas the other buttons are
  // handled right here.
  ReportPress(OpenButtonPress, WindowResult::Open);
  ReportPress(CloseButtonPress, WindowResult::Close);
  _binder->AddListenerObject(RewardButtonPress, this, &RankWindowController::PayRewards);
  _binder->AddListenerObject(AddDangerButtonPress, this,
                             [this] { MoveRatings(AddRemoveDangerValue); });
  _binder->AddListenerObject(RemoveDangerButtonPress, this,
                             [this] { MoveRatings(-AddRemoveDangerValue); });
}

void RankWindowController::Initialize() {
  _binder->InvokeEvent(InitializeView, _leagues->GetAllLeaguesData());
  _binder->InvokeEvent(SetInternalDangerVisible, IsDebugBuild());
  UpdateRewardButton();
  // The hub's panel is always there, and never gets a Show.
  SendRatings();
}

void RankWindowController::Show() {
  // The enum's name is needed in front, because a plain `Show` inside this class means the method.
  _binder->InvokeEvent(LogicUnit::Show);
  SendRatings();
}

bool RankWindowController::IsDebugBuild() const {
  return _config->GetBooleanValue(core::EConfigProperty::IsDebugBuild);
}

ELeagueType RankWindowController::CurrentLeague() const {
  return _leagues->GetLeagueTypeFromValue(_sharedData->PlayerDangerPublic);
}

int RankWindowController::UnpaidRewards() const {
  int sum = 0;
  for (const ELeagueType league : EnumValues<ELeagueType>()) {
    // Counts the leagues above the paid mark up to the current one, so a jump over several leagues
    // pays for all of them. If the mark is at the second league and the player is in the fourth,
    // the third and fourth are added up. This relies on the enum running from the lowest league to
    // the highest.
    if (_sharedData->MaxLeague < league && league <= CurrentLeague()) {
      sum += _leagues->GetLeagueData(league).RewardValue;
    }
  }
  return sum;
}

void RankWindowController::PayRewards() {
  Click();
  const ELeagueType paid = _sharedData->MaxLeague;
  // Nothing is owed, as on a second press or after the rating has dropped. Returning here keeps
  // the batch from being opened at all.
  if (paid >= CurrentLeague()) {
    return;
  }
  // Opened before the wallet and the mark change, so that the result of `End` covers both writes.
  kestrel::Preferences::Batch rewardAndMark;
  // Has to be worked out before `MaxLeague` moves: afterwards no league would lie above the mark,
  // and the sum would be 0.
  const int sum = UnpaidRewards();
  _wallet->AddCurrency(core::ECurrencyType::Soft, sum);
  _sharedData->MaxLeague = CurrentLeague();
  _sharedData->Save();
  // A reward that did not reach the disk would be gone after a restart, so it is not shown as
  // taken, and the button stays.
  if (!rewardAndMark.End()) {
    // Takes back both changes in memory, so the same reward is still owed and can be asked for
    // again.
    _sharedData->MaxLeague = paid;
    _wallet->SpendCurrency(core::ECurrencyType::Soft, sum);
    return;
  }
  _awardWindow->ShowCurrency(core::ECurrencyType::Soft, _translator->Get("REWARD"),
                             std::to_string(sum), {this, &RankWindowController::CloseAwardWindow});
  _binder->InvokeEvent(SetRewardButtonState, false);
}

void RankWindowController::CloseAwardWindow() {
  Click();
  _awardWindow->Close();
}

void RankWindowController::MoveRatings(int by) {
  // The lower of the two ratings decides, because both move by the same step and neither may fall
  // below 1. With a step of 100, a lower rating of 101 may drop to 1, but 100 may not drop to 0.
  // Raising has no such limit.
  const int lower = std::min(_sharedData->PlayerDangerPublic, _sharedData->PlayerDangerInternal);
  if (!IsDebugBuild() || (by < 0 && lower + by < 1)) {
    return;
  }
  _sharedData->PlayerDangerPublic += by;
  _sharedData->PlayerDangerInternal += by;
  _sharedData->Save();
  // A new rating may mean another league, so the marked row and the reward button are refreshed
  // along with the numbers.
  UpdateRewardButton();
  SendRatings();
}

void RankWindowController::UpdateRewardButton() {
  const ELeagueType current = CurrentLeague();
  _binder->InvokeEvent(SetCurrentLeagueElement, current);
  // The button shows only while the current league is above the paid mark. Losing rating and
  // winning it back does not bring back a reward already taken.
  _binder->InvokeEvent(SetRewardButtonState, _sharedData->MaxLeague < current);
}

void RankWindowController::SendRatings() {
  _binder->InvokeEvent(SetDangerText, std::to_string(_sharedData->PlayerDangerPublic));
  _binder->InvokeEvent(SetInternalDangerText, std::to_string(_sharedData->PlayerDangerInternal));
}

}  // namespace ringfall::lobby
