/*
 * Checks the nickname rules, the login form and the region selector. Controllers are created from
 * the scene container and bound to views placed on a screen above the hub; taps then go through
 * the driver, and results come back through a callback, the label texts or the controller's own
 * state.
 */
#include "content/screens/menus/login_form.h"

#include "services/network/connection/connector.h"
#include "services/plugins/localization/translator.h"
#include "testing/menu_test.h"

namespace ringfall::lobby {
namespace {

using services::CloudRegionCode;

// No scene has the form, so it is put up over the hub.
class LoginForm : public MenuTest {
 protected:
  // The login state is bound before a test creates its controller, and the last part of the form
  // test resolves the same state to block the form.
  LoginForm() { _driver.SceneContainer().Bind<ILoginState, core::StateController<ELoginState>>(); }

  content::Widget Place() {
    return content::AddArea(content::AddScreen("Form", content::ECanvasOrder::Popups), "Place")
        .Size(480, 600);
  }
};

// Four to twelve characters are allowed, counted as characters and not bytes: the twelve Cyrillic
// letters take 24 bytes in UTF-8, yet they fail on the characters rule. A name that breaks both
// rules, such as the two-character one, gets the length error.
TEST_F(LoginForm, TheLengthRuleComesBeforeTheCharactersRule) {
  const std::pair<const char*, const char*> cases[] = {{"abcd", ""},
                                                       {"1234", ""},
                                                       {"Abcdefghij12", ""},
                                                       {"abc", "ERROR_NICKNAME_LENGTH"},
                                                       {"Abcdefghij123", "ERROR_NICKNAME_LENGTH"},
                                                       {"я!", "ERROR_NICKNAME_LENGTH"},
                                                       {"ab cd", "ERROR_NICKNAME_CHARS"},
                                                       {"Двенадцатьбк", "ERROR_NICKNAME_CHARS"},
                                                       {"abcd\n", "ERROR_NICKNAME_CHARS"}};
  for (const auto& [nickname, key] : cases) {
    // Starts filled, so a valid nickname has to clear the text and not merely leave it alone.
    std::string error = "stale";
    EXPECT_EQ(Get<INicknameValidator>()->Validate(nickname, error), *key == 0) << nickname;
    EXPECT_EQ(error, *key ? Get<services::ITranslator>()->Get(key) : "") << nickname;
  }
}

TEST_F(LoginForm, ItHandsOnOnlyAGoodNicknameAndOnlyWhileNotBlocked) {
  const auto form = _driver.SceneContainer().Create<LoginController>();
  core::BinderExtension::Bind(form, content::AddLoginForm(Place()));
  std::string accepted;
  // Appending shows repeated calls as well: "Goose" at the end means one call, and none for the
  // short "no".
  form->SetOnValidateNickname({this, [&](const std::string& nickname) { accepted += nickname; }});

  form->SetNicknameToView("no");
  Tap({"Place/Login"});
  EXPECT_NE(TextOf("Place/Error"), "");
  form->SetNicknameToView("Goose");
  Tap({"Place/Login"});
  EXPECT_EQ(accepted, "Goose");
  Get<ILoginState>()->Advance(ELoginState::Blocked);
  EXPECT_FALSE(_driver.IsPressable("Place/Login"));
}

TEST_F(LoginForm, TheRegionSelectorOffersTheRegionsThatAnswer) {
  const auto selector = _driver.SceneContainer().Create<SelectRegionController>();
  core::BinderExtension::Bind(selector, content::AddRegionSelector(Place()));
  selector->InitializeRegions({CloudRegionCode::eu, CloudRegionCode::us}, CloudRegionCode::none);
  EXPECT_EQ(TextOf("CurrentRegion/Label"), "CURRENT REGION: UNKNOW");

  Tap({"CurrentRegion"});
  const auto hasAnswered = [&] {
    // The selector is advanced by hand, one frame's time per poll, until a region can be pressed.
    selector->CustomUpdate(drive::Driver::kFrameSeconds);
    return _driver.IsPressable("Place/Regions/us");
  };
  _driver.WaitUntil(hasAnswered, "a ping", 10);
  Tap({"Place/Regions/us"});
  EXPECT_EQ(selector->SelectedRegion(), CloudRegionCode::us);
  EXPECT_EQ(TextOf("CurrentRegion/Label"), "CURRENT REGION: US");
  // Choosing a region also closes the list.
  EXPECT_FALSE(_driver.IsVisible("Place/Regions/us"));
}

}  // namespace

}  // namespace ringfall::lobby
