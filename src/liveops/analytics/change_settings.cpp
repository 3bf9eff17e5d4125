/*
 * Turns pairs of old and new settings into the parameters of one analytics event. The Change
 * methods only store a pair; nothing is compared until WasChanged or GetParameters runs
 * Differences over the stored data. As both use that one function, they cannot disagree on what
 * counts as a change.
 */
#include "liveops/analytics/change_settings.h"

namespace ringfall::liveops {
namespace {

using services::AnalyticsParameters;
using services::AnalyticsValue;

// Only pairs that differ add entries, so an empty table means that nothing changed. WasChanged
// relies on this: an entry added here without a condition would make it true for untouched
// settings.
AnalyticsParameters Differences(const AnalyticsChangeSettingsData& data) {
  AnalyticsParameters table;
  const auto addPair = [&](const std::string& name, const SettingText& was, const SettingText& is) {
    // Two unset texts are equal, while an unset one differs from any text, even an empty one. A
    // language that goes from unset to "en" gives "old_language" with a default value and
    // "new_language" with "en".
    if (was != is) {
      table["old_" + name] = was ? AnalyticsValue(*was) : AnalyticsValue();
      table["new_" + name] = is ? AnalyticsValue(*is) : AnalyticsValue();
    }
  };
  addPair("name", data.OldNick, data.NewNick);
  addPair("language", data.OldLanguage, data.NewLanguage);
  addPair("server", data.OldServer, data.NewServer);
  addPair("control", data.OldControls, data.NewControls);
  // Volumes are reported as a bare flag, without the old and new numbers. The comparison is exact,
  // so even a tiny move of the slider counts.
  if (data.OldMusicVolume != data.NewMusicVolume) {
    table["music_volume"] = true;
  }
  if (data.OldSoundsVolume != data.NewSoundsVolume) {
    table["sound_volume"] = true;
  }
  addPair("quality_settings", data.OldQualitySettings, data.NewQualitySettings);
  return table;
}

}  // namespace

bool AnalyticsChangeSettingsData::WasChanged() const {
  return !Differences(*this).empty();
}

void AnalyticsChangeSettingsController::ChangeNickname(SettingText oldNick, SettingText newNick) {
  _data.OldNick = std::move(oldNick);
  _data.NewNick = std::move(newNick);
}

void AnalyticsChangeSettingsController::ChangeLanguage(SettingText oldLanguage,
                                                       SettingText newLanguage) {
  _data.OldLanguage = std::move(oldLanguage);
  _data.NewLanguage = std::move(newLanguage);
}

void AnalyticsChangeSettingsController::ChangeServer(SettingText oldServer, SettingText newServer) {
  _data.OldServer = std::move(oldServer);
  _data.NewServer = std::move(newServer);
}

void AnalyticsChangeSettingsController::ChangeControls(SettingText oldControls,
                                                       SettingText newControls) {
  _data.OldControls = std::move(oldControls);
  _data.NewControls = std::move(newControls);
}

void AnalyticsChangeSettingsController::ChangeMusicVolume(float oldMusicVolume,
                                                          float newMusicVolume) {
  _data.OldMusicVolume = oldMusicVolume;
  _data.NewMusicVolume = newMusicVolume;
}

void AnalyticsChangeSettingsController::ChangeSoundVolume(float oldSoundsVolume,
                                                          float newSoundsVolume) {
  _data.OldSoundsVolume = oldSoundsVolume;
  _data.NewSoundsVolume = newSoundsVolume;
}

void AnalyticsChangeSettingsController::ChangeQualitySettings(SettingText oldQuality,
                                                              SettingText newQuality) {
  _data.OldQualitySettings = std::move(oldQuality);
  _data.NewQualitySettings = std::move(newQuality);
}

AnalyticsParameters AnalyticsChangeSettingsController::GetParameters() const {
  AnalyticsParameters table = Differences(_data);
  // Added after the differences and without a condition, so the table returned here is never
  // empty. Ask WasChanged, not this table, whether there is something to report.
  table["source"] = _currentScene;
  return table;
}

}  // namespace ringfall::liveops
