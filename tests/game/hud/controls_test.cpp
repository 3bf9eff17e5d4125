/*
 * Drives the real HUD with simulated keys and fingers and checks what comes out of the input
 * controller, the switchboard and the layouts. The fixture assembles the HUD in a scene, binds the
 * controllers to its views and loads the layouts. Keys and touches then arrive as messages counted
 * by event, or as an aim vector kept in `_aim`. The switchboard decides which controls are shown,
 * and with that which keys work, while a layout decides where they stand.
 */
#include "content/screens/hud/hud.h"
#include "core/providers/resource_provider.h"
#include "game/hud/input/input_controller_view.h"
#include "game/hud/input/touch_controll.h"
#include "game/hud/layout/ui_layout.h"
#include "game/hud/switchboard/hud_controller_view.h"
#include "kestrel/render/renderer.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/ui/canvas.h"
#include "kestrel/ui/control.h"
#include "testing/ui_test.h"

namespace ringfall::game {
namespace {

using Element = EHudControllerElement;

class HudControlsTest : public UiTest {
 protected:
  HudControlsTest() {
    // The HUD has to exist before the binding below, which takes its views from it.
    Scenes::Current().Assemble([this] { _hud.emplace(content::AddHud()); });
    _config->LoadData("Jsons/MainConfig");
    core::BinderExtension::Bind(&_input, _hud->Input);
    core::BinderExtension::Bind(&_switchboard, _hud->Switchboard);
    _layouts.LoadData(UiLayoutDataProvider::kLayoutsPath);
    _input.SubscribeAxis(EInputEvents::AimAxis, {this, [this](Vec2 aim) { _aim = aim; }});
  }

  // The returned reference stays valid while other events are added, since a std::map does not
  // move its nodes. The first test calls this twice for ShotButton and still expects one count a
  // press.
  int& Count(EInputEvents event) {
    _input.SubscribeButtons(event, {this, [this, event] { ++_counts[event]; }});
    return _counts[event];
  }

  // Goes by the alpha of the group, not by whether the object is active. The place is looked up by
  // the enumerator's name, so the two have to match.
  bool IsShown(Element element) {
    return _hud->Place(EnumName(element)).Get<CanvasGroup>().Alpha() > 0;
  }

  // Members are initialised in the order of declaration: the config and the layouts need the
  // resources, and the switchboard needs the config.
  const std::shared_ptr<core::IKestrelResourceProvider> _resources =
      std::make_shared<core::KestrelResourceProvider>();
  const std::shared_ptr<core::IMainConfig> _config =
      std::make_shared<core::ConfigsProvider<core::EConfigProperty>>(_resources);
  std::optional<content::Hud> _hud;
  InputController _input;
  HudController _switchboard{_config};
  UiLayoutDataProvider _layouts{_resources};
  std::map<EInputEvents, int> _counts;
  Vec2 _aim{};
};

TEST_F(HudControlsTest, AKeyPressesItsControlOnlyWhileAFingerCould) {
  using enum EInputEvents;
  // The left mouse button is listed twice because either the trigger or the fists' button lets it
  // shoot when shown.
  const std::tuple<EKey, EInputEvents, Element> controls[] = {
      {EKey::Space, JumpButton, Element::JumpButton},
      {EKey::MouseRight, AimButton, Element::AimButton},
      {EKey::R, ReloadButton, Element::ReloadButton},
      {EKey::E, ActionButton, Element::ActionButton},
      {EKey::F, AirdropButton, Element::AirdropButton},
      {EKey::H, AidKitButton, Element::AidKitButton},
      {EKey::V, SwitchCameraButton, Element::SwitchCameraButton},
      {EKey::I, InventoryButton, Element::InventoryButton},
      {EKey::MouseLeft, ShotButton, Element::ShotButton},
      {EKey::MouseLeft, ShotButton, Element::FistAttackButton}};
  for (const auto& [key, event, element] : controls) {
    // The reset matters for the second ShotButton row, which would otherwise start from the first
    // row's 1.
    int& count = Count(event) = 0;
    _switchboard.HideAllElements();
    Press(key);
    EXPECT_EQ(count, 0) << EnumName(element);
    _switchboard.SetElementState(element, true);
    Press(key);
    EXPECT_EQ(count, 1) << EnumName(element);
  }
}

TEST_F(HudControlsTest, KeysWithoutAControlSendTheirMessagesWhateverIsShown) {
  using enum EInputEvents;
  const std::pair<EKey, EInputEvents> keys[] = {{EKey::Tab, TabButton},
                                                {EKey::Escape, EscButton},
                                                {EKey::Digit1, Weapon1Slot},
                                                {EKey::Digit2, Weapon2Slot},
                                                {EKey::Digit3, WeaponDefaultSlot}};
  _switchboard.HideAllElements();
  for (const auto& [key, event] : keys) {
    const int& count = Count(event);
    Press(key);
    EXPECT_EQ(count, 1) << EnumName(event);
  }
}

TEST_F(HudControlsTest, TheLockSilencesKeysAndHeldTriggersWhichFireOnceAFrame) {
  Count(EInputEvents::ShotButton);
  const int& shots = Count(EInputEvents::ShotButton);
  const int& escapes = Count(EInputEvents::EscButton);
  _input.SetInputLockState(true);
  // Both fingers go down under the lock and stay down. The shots counted after unlocking come from
  // these held triggers, without a new touch.
  Down(Middle(_hud->Place("ShotButton")), 0);
  Down(Middle(_hud->Place("ShotButtonForSniper")), 1);
  Press(EKey::Escape);
  EXPECT_EQ(shots + escapes, 0);

  _input.SetInputLockState(false);
  Press(EKey::Escape);
  EXPECT_EQ(shots, 2);
  EXPECT_EQ(escapes, 1);
}

TEST_F(HudControlsTest, TheAimZoneFollowsOneFingerFromInsideItself) {
  // This finger lands outside the zone, so dragging it in to x = 800 does not aim.
  Down({100, 600}, 0);
  Move({800, 600}, 0);
  EXPECT_VEC2(_aim, 0, 0);

  Down({700, 500}, 1);
  Move({710, 496}, 1);
  // The drag of (10, -4) is multiplied by the sensitivity of 0.3.
  EXPECT_VEC2(_aim, 3, -1.2);
  // Finger 1 already owns the zone, so the 50 points moved by finger 2 count for nothing.
  Down({900, 500}, 2);
  Move({950, 500}, 2);
  EXPECT_VEC2(_aim, 0, 0);
  // Measured from finger 1's own last point: 210 - 710 = -500, times 0.3 is -150.
  Move({210, 496}, 1);
  EXPECT_VEC2(_aim, -150, 0);

  // Over this longer step the drag is (-6, 20). The slow axis is damped to a fifth, -6 becoming
  // -1.2, while the 20 passes whole; the sensitivity then applies to both.
  StepSeconds(0.1f);
  Move({204, 516}, 1);
  EXPECT_VEC2(_aim, -1.2 * 0.3, 20 * 0.3);
  Up({100, 516}, 1);
  // Lifting the finger has to send a zero, or the view would go on turning by the last value.
  EXPECT_VEC2(_aim, 0, 0);
}

TEST_F(HudControlsTest, ATouchOnTheShownBackpackPanelDoesNotAim) {
  const content::Widget panel = content::AddArea(_screen, "Panel").Size(300);
  _hud->AimZone.TakeBackpackRectTransform = panel;
  for (const bool isShown : {true, false}) {
    panel.Object().SetActive(isShown);
    Down({700, 400});
    Move({800, 400});
    // With the panel hidden, the drag of 100 gives 100 * 0.3 = 30.
    EXPECT_VEC2(_aim, isShown ? 0 : 30, 0);
    // Frees the zone, so that the next round starts with a new touch.
    Up({800, 400});
  }
}

TEST_F(HudControlsTest, DebugWidgetsShowOnlyInADebugBuild) {
  for (const bool isDebug : {false, true}) {
    _config->SetValue(core::EConfigProperty::IsDebugBuild, isDebug);
    // The switchboard takes up the debug flag here, so this has to follow SetValue and precede
    // ShowAllElements.
    _switchboard.Initialize();
    _switchboard.ShowAllElements();
    EXPECT_EQ(IsShown(Element::PlayersTableButton), isDebug);
    EXPECT_TRUE(IsShown(Element::SniperScope));
  }
  // This element has a place in the HUD but is unknown to the switchboard: ShowAllElements passes
  // over it even in a debug build, and setting it by name throws.
  EXPECT_FALSE(IsShown(Element::PlayersTableServiceButtons));
  EXPECT_THROWS_TEXT(_switchboard.SetElementState(Element::PlayersTableServiceButtons, true),
                     "Such element PlayersTableServiceButtons don't exist");
}

TEST_F(HudControlsTest, NoLayoutLetsControlsOverlapOrLeaveTheScreen) {
  // The fists' button takes the trigger's place, and the airplane's that of the action button.
  const std::vector<std::string> names = {
      "ShotButton",         "ShotButtonForSniper", "AimButton",    "JumpButton",   "ReloadButton",
      "SwitchCameraButton", "InventoryButton",     "AidKitButton", "ActionButton", "WeaponSelector",
      "PlayerHp",           "PlayerArmor",         "PlayerStats",  "RoomTime",     "Radar",
      "SettingsButton"};
  for (const auto mode : EnumValues<EGameUiLayoutMode>()) {
    _layouts.SelectMode(mode);
    for (const glm::ivec2& screen : {glm::ivec2(1280, 720), {1024, 768}, {2520, 1080}}) {
      // The size changes after the mode is selected, so the controls have to follow the screen
      // without the layout being applied again.
      Renderer::Current().SetScreenSize(screen);
      std::map<std::string, Rect> placed;
      for (const std::string& name : names) {
        const Rect rect = _hud->Place(name).Transform().ScreenRect();
        const Rect whole{{}, screen};
        EXPECT_TRUE(whole.Contains(rect.Min) && whole.Contains(rect.Max)) << name;
        for (const auto& [otherName, other] : placed) {
          // The overlap runs from the larger minimum to the smaller maximum. For spans 0..100 and
          // 120..200 that is 120..100, which is empty.
          EXPECT_TRUE(
              (Rect{glm::max(rect.Min, other.Min), glm::min(rect.Max, other.Max)}.IsEmpty()))
              << name << " covers " << otherName << " in " << EnumName(mode);
        }
        // Stored after the comparison, so a control is not compared with itself and each pair is
        // checked once.
        placed[name] = rect;
      }
    }
  }
}

TEST_F(HudControlsTest, ALayoutLeavesTheCrosshairAloneAndNamesWhatItLacks) {
  _switchboard.SetElementAnchors(Element::Crosshire, {0.25f, 0.5f}, {0.25f, 0.5f});
  _layouts.SelectMode(EGameUiLayoutMode::UiLayoutAlternate);
  // A quarter of 1280 and half of 720: the anchors set above survive the change of layout.
  EXPECT_VEC2(Middle(_hud->Place("Crosshire")), 320, 360);

  // Both a comma and a point are read as the decimal mark; the exclamation mark parts the two
  // numbers.
  EXPECT_VEC2(UiLayoutDataProvider::Vector2Parse("12,5!-3.25"), 12.5, -3.25);
  EXPECT_THROWS_TEXT(UiLayoutDataProvider::Vector2Parse("12"), "not two numbers");
  EXPECT_THROWS_TEXT(_layouts.LoadData("Nowhere/"), "Nowhere/UiLayoutDefault has not found");
  content::AddArea(_hud->Root, "Stranger");
  // Loading succeeds although the layouts do not list Stranger; the gap is only reported when a
  // mode is applied to the HUD.
  _layouts.LoadData(UiLayoutDataProvider::kLayoutsPath);
  EXPECT_THROWS_TEXT(_layouts.SelectMode(EGameUiLayoutMode::UiLayoutDefault),
                     "No such value Stranger");
}

}  // namespace
}  // namespace ringfall::game
