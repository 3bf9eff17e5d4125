/*
 * Runs the general page of the settings: a change that the view reports is written to the profile,
 * saved and sent to analytics with its old and new values. Initialize pushes the stored values
 * into the view, so binding has to come first. The two volume setters store nothing themselves;
 * they send the same events that the store methods listen to. The old volumes are remembered at
 * opening and the old nickname at closing, while the old quality is simply what the profile still
 * holds.
 */
#include "shop/settings/general/settings_general.h"

#include "core/profile/shared_data.h"
#include "kestrel/render/quality.h"
#include "liveops/analytics/analytics_events.h"
#include "lobby/login/nickname_validator.h"

namespace ringfall::shop {
namespace {

using enum ESettingsGeneralLogicUnit;

constexpr int kQualityLevelCount = std::ssize(Quality::kLevels);

// Rounds to two decimals: 0.756 becomes 75.6, then 76, and is stored as 0.76.
float ToHundredths(float value) {
  return static_cast<float>(std::nearbyint(value * 100.0) / 100);
}

}  // namespace

SettingsGeneralController::SettingsGeneralController(
    std::shared_ptr<lobby::INicknameValidator> nicknameValidator,
    std::shared_ptr<core::IAudioController> audio, std::shared_ptr<core::SharedData> sharedData,
    std::shared_ptr<liveops::IAnalyticsEvents> analytics)
    : ResultWindow(std::move(audio)),
      _nicknameValidator(std::move(nicknameValidator)),
      _sharedData(std::move(sharedData)),
      _analytics(std::move(analytics)) {}

void SettingsGeneralController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  using Self = SettingsGeneralController;
  _binder = binder;
  _binder->AddListenerObject(OpenButtonPressed, this, &Self::PressOpen);
  _binder->AddListenerObject(CloseButtonPressed, this, &Self::PressClose);
  _binder->AddListenerObject(ChangeNicknamePressed, this, &Self::PressChangeNickname);
  _binder->AddListenerObject(EndEditNickname, this, &Self::ChangeNickname);
  _binder->AddListenerObject(ChangeMusicVolume, this, &Self::StoreMusicVolume);
  _binder->AddListenerObject(ChangeSoundsVolume, this, &Self::StoreSoundsVolume);
  _binder->AddListenerObject(OnChangeQuality, this, &Self::ChangeQuality);
}

void SettingsGeneralController::Initialize() {
  _oldNicknameForAnalytics = _sharedData->PlayerNickname;
  // Taken before the setters below, whose events can lead to a store and a report, so that these
  // compare with the volumes as they were loaded.
  RememberVolumes();
  SetMusicVolume(_sharedData->MusicVolume);
  SetSoundsVolume(_sharedData->SoundVolume);
  // Has to come before SetQualityLevel, which shows the level in force at that moment.
  RestoreQuality();
  // The maximum goes first, or the slider would clamp the value.
  _binder->InvokeEvent(SetQualityLevelMax, kQualityLevelCount - 1);
  _binder->InvokeEvent(SetQualityLevel, Quality::Current().Index());
  _binder->InvokeEvent(SetNicknameInputText, _sharedData->PlayerNickname);
}

void SettingsGeneralController::SetSoundsVolume(float value) {
  _binder->InvokeEvent(ChangeSoundsVolume, value);
}

void SettingsGeneralController::SetMusicVolume(float value) {
  _binder->InvokeEvent(ChangeMusicVolume, value);
}

void SettingsGeneralController::Show() {
  // Clears what an earlier refused nickname may have left, before the page appears.
  _binder->InvokeEvent(SetNicknameErrorText, "");
  _binder->InvokeEvent(Open);
}

void SettingsGeneralController::PressOpen() {
  ClickAndReport(WindowResult::OnOpen);
  // Every volume report until the next opening starts from these values: moving a slider from 0.5
  // to 0.6 and on to 0.8 reports 0.5 to 0.6, then 0.5 to 0.8.
  RememberVolumes();
}

// Closing submits a nickname that is being edited, in time for the event.
void SettingsGeneralController::PressClose() {
  ClickAndReport(WindowResult::OnClose);
  _analytics->SendEventChangeSettings();
  // Done last, so that a nickname changed during this visit becomes the old one for the next.
  _oldNicknameForAnalytics = _sharedData->PlayerNickname;
}

void SettingsGeneralController::RememberVolumes() {
  _oldMusicVolumeForAnalytics = _sharedData->MusicVolume;
  _oldSoundsVolumeForAnalytics = _sharedData->SoundVolume;
}

void SettingsGeneralController::StoreMusicVolume(float value) {
  _sharedData->MusicVolume = ToHundredths(value);
  _sharedData->Save();
  _analytics->AnalyticsChangeSettingsController().ChangeMusicVolume(_oldMusicVolumeForAnalytics,
                                                                    _sharedData->MusicVolume);
}

void SettingsGeneralController::StoreSoundsVolume(float value) {
  _sharedData->SoundVolume = ToHundredths(value);
  _sharedData->Save();
  _analytics->AnalyticsChangeSettingsController().ChangeSoundVolume(_oldSoundsVolumeForAnalytics,
                                                                    _sharedData->SoundVolume);
}

void SettingsGeneralController::RestoreQuality() {
  Quality& quality = Quality::Current();
  // An empty name means that no level was stored yet, so the one in force is adopted and saved.
  if (_sharedData->QualitySettings.empty()) {
    _sharedData->QualitySettings = quality.Level().Name;
    _sharedData->Save();
    return;
  }
  // Levels are stored by name, so that a change in their order does not turn the setting into
  // another level. A name that matches none leaves both the quality and the setting alone.
  const auto level =
      std::ranges::find(Quality::kLevels, _sharedData->QualitySettings, &QualityLevel::Name);
  if (level != Quality::kLevels.end()) {
    quality.SetIndex(static_cast<int>(level - Quality::kLevels.begin()));
  }
}

void SettingsGeneralController::ChangeQuality(int index) {
  // The highest index allowed is the maximum that Initialize gives the slider: with 4 levels, 0 to
  // 3.
  if (index < 0 || index >= kQualityLevelCount) {
    return;
  }
  const std::string name(Quality::kLevels[index].Name);
  // The level already stored is passed over, so a slider that merely repeats it causes no event
  // and no save. Otherwise the event goes first, while the profile still holds the old name.
  if (name != _sharedData->QualitySettings) {
    _analytics->AnalyticsChangeSettingsController().ChangeQualitySettings(
        _sharedData->QualitySettings, name);
    _sharedData->QualitySettings = name;
    _sharedData->Save();
    Quality::Current().SetIndex(index);
  }
}

void SettingsGeneralController::PressChangeNickname(const std::string& text) {
  // One button does both jobs: with the stored nickname still in the field it starts an edit, and
  // with another text it submits that text.
  if (text == _sharedData->PlayerNickname) {
    _binder->InvokeEvent(SetFocusInputField);
  } else {
    ChangeNickname(text);
  }
}

// The view is refreshed whether or not the name passes. A refused one leaves the profile alone, so
// the field goes back to the stored nickname, with the validator's error shown.
void SettingsGeneralController::ChangeNickname(const std::string& nickname) {
  std::string error;
  if (_nicknameValidator->Validate(nickname, error)) {
    _sharedData->PlayerNickname = nickname;
    _sharedData->Save();
    _analytics->AnalyticsChangeSettingsController().ChangeNickname(_oldNicknameForAnalytics,
                                                                   nickname);
  }
  _binder->InvokeEvent(SetNicknameErrorText, error);
  _binder->InvokeEvent(SetNicknameInputText, _sharedData->PlayerNickname);
  Click();
}

}  // namespace ringfall::shop
