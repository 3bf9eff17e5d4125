/*
 * Declares the general page of the settings, its results and the events it shares with its view.
 * Initialize comes after binding and fills the view from the profile. After that the open and
 * close presses mark out a visit, over which old and new values are compared for analytics. The
 * settings themselves live in the profile; this class keeps only the old values.
 */
#pragma once

#include "core/windows/result_window.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::liveops {
class IAnalyticsEvents;
}

namespace ringfall::lobby {
class INicknameValidator;
}

namespace ringfall::shop {

KESTREL_ENUM(ESettingsGeneralWindowResult, OnOpen, OnClose);

// The logic both sends and listens to ChangeSoundsVolume and ChangeMusicVolume; each of the other
// events it either sends or listens to.
KESTREL_ENUM(ESettingsGeneralLogicUnit, Open, Close, OpenButtonPressed, CloseButtonPressed,
             ChangeNicknamePressed, ChangeSoundsVolume, ChangeMusicVolume, SetNicknameInputText,
             SetNicknameErrorText, SetFocusInputField, EndEditNickname, SetQualityLevel,
             SetQualityLevelMax, OnChangeQuality);

// Nickname, volumes and graphics quality. Every change is saved in the profile at once.
class ISettingsGeneralController
    : public core::IResultWindow<ESettingsGeneralLogicUnit, ESettingsGeneralWindowResult> {
 public:
  // Shows the stored settings, and switches to the stored quality level.
  virtual void Initialize() = 0;
  // These two move the sliders, which report back as if the player had.
  virtual void SetSoundsVolume(float value) = 0;
  virtual void SetMusicVolume(float value) = 0;
};

class SettingsGeneralController final : public core::ResultWindow<ISettingsGeneralController> {
 public:
  using Inject = Needs<lobby::INicknameValidator, core::IAudioController, core::SharedData,
                       liveops::IAnalyticsEvents>;
  SettingsGeneralController(std::shared_ptr<lobby::INicknameValidator> nicknameValidator,
                            std::shared_ptr<core::IAudioController> audio,
                            std::shared_ptr<core::SharedData> sharedData,
                            std::shared_ptr<liveops::IAnalyticsEvents> analytics);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize() override;
  void SetSoundsVolume(float value) override;
  void SetMusicVolume(float value) override;
  void Show() override;
  void Close() override { _binder->InvokeEvent(LogicUnit::Close); }

 private:
  void PressOpen();
  void PressClose();
  // Called by Initialize and by each press of the open button, but not after a slider moves.
  void RememberVolumes();
  void StoreMusicVolume(float value);
  void StoreSoundsVolume(float value);
  void RestoreQuality();
  // Ignores an index outside the list of levels.
  void ChangeQuality(int index);
  void PressChangeNickname(const std::string& text);
  // Reached from the nickname button and from the end of an edit, and saves only what the
  // validator accepts.
  void ChangeNickname(const std::string& nickname);

  std::shared_ptr<lobby::INicknameValidator> _nicknameValidator;
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
  // Set by Initialize and at each close, so two changes in one visit are both reported against the
  // name that the visit began with.
  std::string _oldNicknameForAnalytics;
  float _oldMusicVolumeForAnalytics = 0;
  float _oldSoundsVolumeForAnalytics = 0;
};

}  // namespace ringfall::shop
