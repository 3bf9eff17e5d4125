/*
 * Drives the settings windows by widget path and then looks at the labels, the stored profile and
 * the look of the match. Most checks go through the driver as a player would, while a few write to
 * a controller, the profile or the resources directly to reach values that the windows do not
 * offer. Restart separates what was merely set from what was saved. The match is entered by
 * walking there from the lobby, so windows have to be closed before StartMatch.
 */
#include "drive/walking.h"
#include "kestrel/io/resources.h"
#include "kestrel/render/environment.h"
#include "kestrel/render/quality.h"
#include "kestrel/scene/scenes.h"
#include "liveops/analytics/analytics_events.h"
#include "shop/settings/general/settings_general.h"
#include "testing/menu_test.h"

namespace ringfall::shop {
namespace {

using lobby::EBaseWindowType;
using services::CloudRegionCode;

class Settings : public MenuTest {
 protected:
  // The last tap lands on the window's title, outside the field, so the entry is over before a
  // caller reads the name or the error.
  void TypeNickname(std::string_view nickname) {
    _driver.Tap("Nickname/Field");
    _driver.Type(nickname);
    Tap({"SettingsGeneral/Frame/Header/Title"});
  }

  // Returns once the player can be controlled, so the environment and the widgets read after it
  // are those of the match and not of the lobby.
  void StartMatch() {
    drive::WalkTo(_driver, "GameDeathmatch");
    _driver.WaitScene("Game");
    WaitForControl();
  }
};

TEST_F(Settings, EveryChangeSurvivesARestart) {
  Tap({"OpenSettings"});
  // Two sliders are dragged to opposite ends, so the profile must hold 0 for music and 1 for
  // sounds after the restart. The drag to the left on the scale ends at the quality level "Low".
  _driver.Drag("Music/Slider", {-600, 0}, 0.2f);
  _driver.Drag("Sounds/Slider", {600, 0}, 0.2f);
  _driver.Drag("Scale/Slider", {-200, 0}, 0.2f);
  TypeNickname("Maverick7");
  EXPECT_EQ(TextOf("Lines/Nickname"), "Maverick7");
  Tap({"OpenControls", "UiLayoutAlternate", "SettingsControls/Frame/Header/Back"});
  Tap({"OpenViewFilter", "Preset3", "SettingsViewFilter/Frame/Header/Back"});
  Tap({"OpenLanguage", "Russian"});
  // The chosen language cannot be pressed again, and the lines and shop cards are already in
  // Russian without a restart.
  EXPECT_FALSE(_driver.IsPressable("Russian"));
  EXPECT_EQ(TextOf("Lines/Danger"), "РЕЙТИНГ: 1000");
  EXPECT_EQ(TextOf("Scout/Card/Name"), "Разведчик");
  EXPECT_TRUE(Get<liveops::IAnalyticsEvents>()->AnalyticsChangeSettingsController().WasChanged());
  // Back steps to the general settings, whereas Close leaves the settings altogether. The pending
  // change flag is still up before this tap and is down after it.
  Tap({"SettingsLanguage/Frame/Header/Close"});
  EXPECT_FALSE(Get<liveops::IAnalyticsEvents>()->AnalyticsChangeSettingsController().WasChanged());
  EXPECT_EQ(Window(), EBaseWindowType::MainMenu);

  Restart();
  EXPECT_EQ(Profile().MusicVolume, 0);
  EXPECT_EQ(Profile().SoundVolume, 1);
  EXPECT_EQ(Quality::Current().Level().Name, "Low");
  EXPECT_EQ(Profile().PlayerNickname, "Maverick7");
  EXPECT_EQ(Profile().GameUiLayoutMode, game::EGameUiLayoutMode::UiLayoutAlternate);
  // The window is opened again to see that the stored filter is marked as chosen. Its Russian name
  // shows that the language was kept as well.
  Tap({"OpenSettings", "OpenViewFilter"});
  EXPECT_FALSE(_driver.IsPressable("Preset3"));
  EXPECT_EQ(TextOf("Preset3/Name"), "Лунная ночь");
}

TEST_F(Settings, VolumesAreStoredInHundredthsWithHalvesToEven) {
  // Both values are exact in binary, so they are true halves: 12.5 and 37.5 hundredths. Halves to
  // even give 12 and 38, while rounding halves up would give 13 for the first.
  Get<ISettingsGeneralController>()->SetMusicVolume(0.125f);
  Get<ISettingsGeneralController>()->SetSoundsVolume(0.375f);
  EXPECT_EQ(Profile().MusicVolume, 0.12f);
  EXPECT_EQ(Profile().SoundVolume, 0.38f);
}

TEST_F(Settings, ABadNicknameIsRefusedInThePlayersLanguage) {
  const std::string before = Profile().PlayerNickname;
  Tap({"OpenSettings"});
  // Three characters are one too few. The field goes back to the former name while the error stays
  // on show.
  TypeNickname("abc");
  EXPECT_EQ(TextOf("NicknameError"), "A nickname must be 4 to 12 characters long.");
  EXPECT_EQ(TextOf("Nickname/Field/Label"), before);

  Tap({"OpenLanguage", "Russian", "SettingsLanguage/Frame/Header/Back"});
  EXPECT_EQ(TextOf("NicknameError"), "");
  // Five letters, or ten bytes in UTF-8, are within 4 to 12 by either count, so this refusal is
  // about the alphabet and not the length.
  TypeNickname("Игрок");
  EXPECT_EQ(TextOf("NicknameError"), "Используйте только латинские буквы и цифры.");
  EXPECT_EQ(Profile().PlayerNickname, before);
}

TEST_F(Settings, ARegionIsChangedOnlyOnceConfirmedAndByWayOfLogin) {
  const CloudRegionCode before = Profile().PreferredRegion;
  // The target has to differ from the current region, whose button cannot be pressed: from jp the
  // test goes to us, and from any other region to jp.
  const std::string other = before == CloudRegionCode::jp ? "us" : "jp";
  _driver.PressKey(EKey::Escape);
  Tap({"OpenServer"});
  EXPECT_FALSE(_driver.IsPressable(EnumName(before)));
  Tap({other});
  // While the question is up the window reads as MainMenu. Cancel brings the server window back
  // with the region untouched.
  EXPECT_EQ(Window(), EBaseWindowType::MainMenu);
  Tap({"Buttons/Cancel"});
  EXPECT_EQ(Window(), EBaseWindowType::SettingsServer);
  EXPECT_EQ(Profile().PreferredRegion, before);

  Tap({other});
  _driver.Tap("Buttons/Action");
  // Login is awaited by itself because reaching Base alone would not show that the way led through
  // it.
  _driver.WaitScene("Login", 5);
  _driver.WaitScene("Base");
  Restart();
  EXPECT_EQ(EnumName(Profile().PreferredRegion), other);
}

TEST_F(Settings, AFilterAndALayoutShowInTheMatch) {
  const Color hubSky = Environment::Current().SkyColor;
  Tap({"OpenSettings", "OpenViewFilter", "Preset4", "SettingsViewFilter/Frame/Header/Close"});
  // Choosing a filter leaves the sky of the hub as it was; the filter takes effect in the match.
  EXPECT_EQ(Environment::Current().SkyColor, hubSky);
  StartMatch();
  const Atmosphere& air = Environment::Current();
  EXPECT_EQ(air.FogMode, EFogMode::ExponentialSquared);
  EXPECT_EQ(air.FogColor, *ParseColor("#E3BE82"));
  EXPECT_EQ(air.SunColor, *ParseColor("#FFDDA0"));
  EXPECT_EQ(air.SkyColor, *ParseColor("#C99A62"));

  const Vec2 jump = _driver.PlaceOf("JumpButton");
  Tap({"OpenSettings", "OpenControls", "UiLayoutAlternate", "SettingsControls/Frame/Header/Back",
       "SettingsGeneral/Frame/Header/Close"});
  EXPECT_NE(_driver.PlaceOf("JumpButton"), jump);
}

TEST_F(Settings, AFilterThatIsGoneGivesWayToTheFirst) {
  // Written straight into the profile, since the window offers no button for a filter that does
  // not exist.
  Profile().ViewFilterPreset = 99;
  StartMatch();
  EXPECT_EQ(Environment::Current().SkyColor, *ParseColor("#3F8FE6"));
}

TEST_F(Settings, WithoutTheFirstFilterTooTheMatchKeepsTheWorldsOwnLook) {
  // Replaces the filter list with a single entry under the given index, asks for filter 99 and
  // returns the fog distance of the match. The doubled braces are literal ones for fmt, so the
  // lone pair after PresetIndex is the one place filled in.
  const auto fogEndWithDustAs = [this](int presetIndex) {
    Resources::AddText("Jsons/ViewFilter", fmt::format(R"([{{"PresetIndex": {},
        "PresetName": "FILTER_DUST", "IconPath": "ViewFilterIcons/Sandstorm",
        "FogMode": "ExponentialSquared", "FogStartDistance": 0, "FogEndDistance": 330,
        "FogColor": "#E3BE82", "LightColor": "#FFDDA0", "SkyboxColor": "#C99A62"}}])",
                                                       presetIndex));
    Profile().ViewFilterPreset = 99;
    StartMatch();
    return Environment::Current().FogEnd;
  };
  // With 99 absent the choice falls to index 0, which is the dust filter, hence 330. In the second
  // call the sole entry has index 7, so neither 99 nor 0 is found and the fog stays at 600.
  EXPECT_EQ(fogEndWithDustAs(0), 330);
  Restart();
  // The world's own fog.
  EXPECT_EQ(fogEndWithDustAs(7), 600);
  EXPECT_EQ(Environment::Current().FogMode, EFogMode::Linear);
}

}  // namespace

}  // namespace ringfall::shop
