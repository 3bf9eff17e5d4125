/*
 * Tests the driver that works a running game, both through scripts and directly. The script tests
 * play text against a small form whose controls each show one behaviour, then check the JSON that
 * `state` prints or the message of the failure. The last test runs two clients in one party and
 * checks that they share time but not profiles.
 */
#include "drive/driver.h"

#include <sstream>

#include "content/kit/fields.h"
#include "content/kit/window_frame.h"
#include "core/profile/shared_data.h"
#include "drive/script.h"
#include "testing/engine_test.h"

namespace ringfall::drive {
namespace {

using namespace content;

// Adds a form of its own to the running game, so that it does not depend on the game's screens.
class DriverTest : public testing::Test, public Listener {
 protected:
  DriverTest() {
    const Widget form = AddScreen("Form", ECanvasOrder::Adverts).Column();
    // Keeps the form when the game changes scenes under a running script.
    form.Object().MakePersistent();
    const Handle<TextField> field = AddTextField(form, "Field");
    const Handle<Text> echo = AddLabel(form, "Echo");
    // Dragging by 100 is expected to give 0.75, a quarter above the middle, which fits a travel of
    // 400 within this width.
    _slider = AddSlider(form, "Slider").Width(432);
    // The handles are captured by value, as the constructor's locals are gone when the button is
    // clicked.
    AddButton(form, "Send").Get<Button>().OnClick.Add(this, [=] {
      echo->SetText(field->GetText());
    });
    AddButton(form, "Faulty").Get<Button>().OnClick.Add(this, [] { Log::Error("Error. Boom."); });
    AddButton(form, "Locked").Get<Button>().SetInteractable(false);
    AddButton(form, "Unseen").Hidden();
  }

  std::string Play(std::string_view script) {
    std::ostringstream out;
    // "test" is the name that failure messages open with, as in "test:2:".
    RunScript(_driver, script, "test", out);
    return out.str();
  }

  Driver _driver;
  Handle<Slider> _slider;
};

TEST_F(DriverTest, PlaysAScriptAndReportsTheScreen) {
  // `expect-error` has to come before the `hold` that logs the error; an error nobody announced
  // fails the script, as `tap Faulty` does in the next test.
  const Json state = Json::Parse(Play(R"(
      # A comment.
      wait-visible Form/Field
      tap Field
      type Ann Lee
      tap Form/Send
      drag Slider 100 0 0.2
      pause 1
      expect-error Boom
      hold Faulty 0.2
      state)"));

  EXPECT_EQ(state["texts"]["Form/Echo"].AsString(), "Ann Lee");
  EXPECT_EQ(state["wallet"]["Soft"].Kind(), EJsonKind::Integer);
  EXPECT_NEAR(_slider->Value(), 0.75, 0.01);
  const std::string buttons = state["buttons"].Dump();
  EXPECT_NE(buttons.find("Form/Send"), buttons.npos);
  // A button that cannot be pressed is left out of the report.
  EXPECT_EQ(buttons.find("Form/Locked"), buttons.npos);
}

TEST_F(DriverTest, NamesTheLineThatFails) {
  const std::pair<const char*, const char*> cases[] = {
      {"\ntap orm/Send", "test:2: tap orm/Send: There is no object"},
      {"tap Form/Locked", "cannot be pressed"},
      {"tap Unseen", "is hidden"},
      {"wait-visible Unseen 1", "Timed out"},
      {"tap Faulty", "logged an error: Error. Boom."},
      {"wait soon", "no number"},
      {"wait 1 2", "left over"},
      {"dance", "no command"}};
  // All the scripts run on one driver, so a failed one must leave it fit for the next.
  for (const auto& [script, failure] : cases) {
    EXPECT_THROWS_TEXT(Play(script), failure);
  }
}

TEST(PartyTest, ClientsRunTogetherAndKeepTheirProfilesOverARestart) {
  Party party;
  Driver ann(party), bob(party);
  const auto profile = [](Driver& driver) {
    // Resolved at each call, because a restart replaces the client, and a pointer kept from before
    // would show the old one's profile.
    return driver.SceneContainer().Resolve<core::SharedData>();
  };
  ann.Wait(2);
  // Makes Bob's engine current, so that the time read next is his. It has reached 2 s although
  // only Ann waited.
  bob.Engine();
  EXPECT_NEAR(Time::Now(), 2, 0.05);

  profile(bob)->MusicVolume = 0.25f;
  profile(bob)->Save();
  bob.KillAndRestart();
  ann.Restart();
  ann.Wait(1);
  EXPECT_EQ(profile(bob)->MusicVolume, 0.25f);
  EXPECT_NE(profile(ann)->MusicVolume, 0.25f);
}

}  // namespace
}  // namespace ringfall::drive
