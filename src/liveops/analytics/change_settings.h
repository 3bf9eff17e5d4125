/*
 * Holds the settings that a player changed until they are reported as one event. Callers pass the
 * old and the new value of a setting together, ask WasChanged whether a pair differs, take the
 * parameters and then clear. The pairs live in a plain data struct that the controller replaces as
 * a whole, while the scene is kept beside it.
 */
#pragma once

#include <optional>

#include "services/plugins/analytics/analytics_parameters.h"

namespace ringfall::liveops {

// A setting that was never chosen has no text, which differs from an empty one.
using SettingText = std::optional<std::string>;

// Both halves of each pair start out equal, texts unset and volumes 0, so a fresh object reports
// no change.
struct AnalyticsChangeSettingsData {
  bool WasChanged() const;

  SettingText OldNick, NewNick;
  SettingText OldLanguage, NewLanguage;
  SettingText OldServer, NewServer;
  SettingText OldControls, NewControls;
  float OldMusicVolume = 0, NewMusicVolume = 0;
  float OldSoundsVolume = 0, NewSoundsVolume = 0;
  SettingText OldQualitySettings, NewQualitySettings;
};

// Collects the values of "change_settings". Each change replaces the earlier pair of its setting,
// and only pairs that differ count.
class IAnalyticsChangeSettingsController {
 public:
  virtual ~IAnalyticsChangeSettingsController() = default;

  virtual bool WasChanged() const = 0;
  // The pair is kept as given and not joined with an earlier one: after A to B and then B to C,
  // the record says B to C, not A to C. This holds for the other settings too.
  virtual void ChangeNickname(SettingText oldNick, SettingText newNick) = 0;
  virtual void ChangeLanguage(SettingText oldLanguage, SettingText newLanguage) = 0;
  virtual void ChangeServer(SettingText oldServer, SettingText newServer) = 0;
  virtual void ChangeControls(SettingText oldControls, SettingText newControls) = 0;
  virtual void ChangeMusicVolume(float oldMusicVolume, float newMusicVolume) = 0;
  virtual void ChangeSoundVolume(float oldSoundsVolume, float newSoundsVolume) = 0;
  virtual void ChangeQualitySettings(SettingText oldQuality, SettingText newQuality) = 0;
  virtual void SetCurrentScene(std::string currentScene) = 0;
  virtual services::AnalyticsParameters GetParameters() const = 0;
  // The scene stays.
  virtual void Clear() = 0;
};

class AnalyticsChangeSettingsController final : public IAnalyticsChangeSettingsController {
 public:
  bool WasChanged() const override { return _data.WasChanged(); }
  void ChangeNickname(SettingText oldNick, SettingText newNick) override;
  void ChangeLanguage(SettingText oldLanguage, SettingText newLanguage) override;
  void ChangeServer(SettingText oldServer, SettingText newServer) override;
  void ChangeControls(SettingText oldControls, SettingText newControls) override;
  void ChangeMusicVolume(float oldMusicVolume, float newMusicVolume) override;
  void ChangeSoundVolume(float oldSoundsVolume, float newSoundsVolume) override;
  void ChangeQualitySettings(SettingText oldQuality, SettingText newQuality) override;
  void SetCurrentScene(std::string currentScene) override { _currentScene = currentScene; }
  services::AnalyticsParameters GetParameters() const override;
  // Fresh data has equal pairs, so WasChanged is false afterwards.
  void Clear() override { _data = {}; }

 private:
  // Kept outside of the data so that Clear leaves it alone.
  services::AnalyticsValue _currentScene;
  AnalyticsChangeSettingsData _data;
};

}  // namespace ringfall::liveops
