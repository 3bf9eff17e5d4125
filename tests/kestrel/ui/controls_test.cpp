/*
 * Drives widgets the way a player does, with taps, drags and keys on a screen of 1280 by 720, then
 * checks what they reported. Buttons wrapped by Counted share one click counter, which tests read
 * or reset between steps. The last two tests cover the immediate pass, which works apart from the
 * canvases, and the halt after a damaged file, where the quit button still answers.
 */
#include "content/kit/fields.h"
#include "content/kit/lists.h"
#include "content/kit/panels.h"
#include "content/kit/window_frame.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/ui/immediate_gui.h"
#include "kestrel/ui/ui.h"
#include "testing/ui_test.h"

namespace ringfall::content {
namespace {

class ControlsTest : public UiTest {
 protected:
  Widget Counted(Widget button) {
    button.Get<Button>().OnClick.Add(this, [this] { ++_clicks; });
    return button;
  }

  int _clicks = 0;
};

TEST_F(ControlsTest, AClickIsAPressAndAReleaseOnTheButton) {
  const Widget button = Counted(AddButton(_screen, "Button"));
  Tap(button);
  // Pressed on the button and released in a corner, then the reverse: neither pair makes a click,
  // which leaves the 1 from Tap.
  Down(Middle(button));
  Up({5, 5});
  Down({5, 5});
  Up(Middle(button));
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ControlsTest, WhatStopsAFingerStopsTheKey) {
  const Widget holder = AddArea(_screen, "Holder");
  const Widget button = Counted(AddButton(holder, "Button")).Key(EKey::E);
  CanvasGroup& group = holder.Get<CanvasGroup>();
  const Widget cover = AddScreen("Cover", ECanvasOrder::Windows).Blocking().Inactive();
  const std::function<void(bool)> obstacles[] = {
      [&](bool isOn) { button.Get<Button>().SetInteractable(!isOn); },
      [&](bool isOn) { group.SetInteractable(!isOn); },
      [&](bool isOn) { group.SetBlocksTouches(!isOn); },
      [&](bool isOn) { holder.Object().SetActive(!isOn); },
      [&](bool isOn) { cover.Object().SetActive(isOn); },
      [&](bool isOn) { Ui::Current().SetInputEnabled(!isOn); }};
  for (const auto& obstacle : obstacles) {
    for (const bool isOn : {true, false}) {
      obstacle(isOn);
      Tap(button);
      Press(EKey::E);
      // exchange resets the counter for the next round. With the way clear, the tap and the key
      // give one click each, hence 2.
      EXPECT_EQ(std::exchange(_clicks, 0), isOn ? 0 : 2) << &obstacle - obstacles;
    }
  }
}

TEST_F(ControlsTest, OneEscapeClosesOneWindow) {
  std::vector<WindowParts> windows;
  for (const char* name : {"Lower", "Upper"}) {
    const WindowParts window = windows.emplace_back(AddWindow(_screen, name, name, {600, 400}));
    window.Close.Get<Button>().OnClick.Add(this, [window] { window.Root.Inactive(); });
  }
  // The key goes to the window added last, and closing it uses the key up: the lower window stays
  // open and WentDown is false for the game.
  SetKey(EKey::Escape, true);
  EXPECT_FALSE(Input::Current().WentDown(EKey::Escape));
  EXPECT_TRUE(windows[0].Root.Object().IsActiveSelf());
  EXPECT_FALSE(windows[1].Root.Object().IsActiveSelf());
}

TEST_F(ControlsTest, AnOpenWindowFreesTheLockedMouse) {
  const Widget window = AddWindow(_screen, "Window", "", {600, 400}).Root;
  Input::Current().SetPointerLock(true);
  StepFrames();
  EXPECT_FALSE(Input::Current().IsPointerCaptured());
  // The lock asked for while the window was open is remembered, so hiding the window captures the
  // mouse without another request.
  window.Hidden();
  StepFrames();
  EXPECT_TRUE(Input::Current().IsPointerCaptured());
}

TEST_F(ControlsTest, AButtonMayDestroyItselfOrThrowInItsClick) {
  const Widget button = AddButton(_screen, "Button").Key(EKey::E);
  button.Get<Button>().OnClick.Add(this, [button] {
    button.Object().Destroy();
    throw Error("Error. Boom.");
  });
  ExpectError("Boom");
  // The key click destroys the button while the finger is still down on it, so the release must
  // find nothing to click. Its point is written out because the button's middle can no longer be
  // asked for.
  Down(Middle(button));
  Press(EKey::E);
  Up({640, 360});
  EXPECT_EQ(CountLogged("Boom"), 1);
}

TEST_F(ControlsTest, DraggingAListScrollsItWithoutClickingOrLeavingAGap) {
  const ListParts list = AddList(_screen, "List", 0);
  list.View.Size(300, 200);
  std::vector<Widget> rows;
  for (int i = 0; i < 5; ++i) {
    rows.push_back(Counted(MakeButton(AddCard(list.Content, "Row").Height(100))));
  }
  EXPECT_FALSE(Ui::Current().FindTouchPoint(rows[3].Object()));

  Down(Middle(rows[1]));
  Move({640, 700});
  Up({640, 700});
  StepSeconds(2);
  EXPECT_EQ(_clicks, 0);
  // The centred view spans 490 to 790 across and 260 to 460 upwards. After the drag the last row
  // rests on its bottom edge, with no gap.
  EXPECT_VEC2(rows[4].Transform().ScreenRect().Min, 490, 260);
  Tap(rows[3]);
  EXPECT_EQ(_clicks, 1);

  std::for_each(rows.begin() + 1, rows.end(), [](Widget row) { row.Inactive(); });
  StepFrames();
  EXPECT_NEAR(rows[0].Transform().ScreenRect().Max.y, 460, 0.01);
}

TEST_F(ControlsTest, ASliderReportsEveryChangeByFingerOrCode) {
  Slider& slider = AddSlider(_screen, "Slider").Width(400).Get<Slider>();
  std::vector<float> values;
  slider.OnValueChanged.Add(this, [&](float value) { values.push_back(value); });
  slider.WholeNumbers = true;
  slider.SetMaxValue(4);
  slider.SetValue(1);
  slider.SetValue(1);
  // The slider spans 440 to 840, so 650 is about 2.1 of 4 and rounds to 2. Moving past the end
  // clamps to 4, and the lower maximum then pulls the value to 3. The repeated 1 is not reported.
  Down({650, 360});
  Move({1200, 100});
  slider.SetMaxValue(3);
  EXPECT_EQ(values, (std::vector<float>{1, 2, 4, 3}));
}

TEST_F(ControlsTest, ATextFieldTakesTheKeysAndEditsWholeCharacters) {
  const Widget button = Counted(AddButton(_screen, "Button")).At(kTop).Key(EKey::E);
  const Widget widget = AddTextField(_screen, "Field");
  TextField& field = widget.Get<TextField>();
  std::string finished;
  field.OnEndEdit.Add(this, [&](const std::string& text) { finished = text; });
  field.CharacterLimit = 4;
  field.SetText("Old");

  // The typed text replaces Old and is cut to Жуко by the limit of 4; Backspace then removes a
  // whole two-byte letter. E goes to the field, so the button's key does nothing while the field
  // is being edited.
  Tap(widget);
  Input::Current().PostText("Жуков");
  Press(EKey::E);
  Press(EKey::Backspace);
  EXPECT_EQ(_clicks, 0);
  Tap(button);
  EXPECT_EQ(finished, "Жук");
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ControlsTest, ImmediateButtonsWorkWhileTheCanvasesAreSwitchedOff) {
  Ui::Current().SetInputEnabled(false);
  Ui::Current().OnImmediatePass.Add(this, [this](ImmediateGui& gui) {
    _clicks += gui.Button("Close", {0, 0, 100, 100});
  });
  // Immediate areas count y from the top and touches count it from the bottom: 50 misses the
  // button, while 700 is 20 under the top edge and hits it.
  Tap(Vec2(50, 50));
  EXPECT_EQ(_clicks, 0);
  Tap(Vec2(50, 700));
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ControlsTest, ADamagedFileHaltsTheGameBehindOneMessageUntilThePlayerQuits) {
  struct Failing final : Component {
    void Update(float) override {
      ++Updates;
      throw Error("Error. The table is not ready.");
    }
    int Updates = 0;
  };
  const Widget button = Counted(AddButton(_screen, "Button"));
  const Failing& failing = SceneObject::Create("Failing").Add<Failing>();
  int passes = 0;
  Ui::Current().OnImmediatePass.Add(this, [&](ImmediateGui&) {
    if (++passes == 2) {
      throw DamagedFile("Jsons/Broken.json", "Error. Jsons/Broken.json cannot be loaded.");
    }
  });
  ExpectError("Error. Jsons/Broken.json cannot be loaded.");
  ExpectError("The table is not ready");  // Only the one before the halt.
  StepFrames(2);
  EXPECT_EQ(_engine.HaltedBy(), "Jsons/Broken.json");
  // What failed after the damage, in the same frame, is kept in the file log only.
  EXPECT_EQ(failing.Updates, 2);
  EXPECT_EQ(CountLogged("The table is not ready"), 2);

  // The halt stops updates, the immediate event and canvas buttons, so three more frames leave the
  // counts as they were.
  Tap(button);
  StepFrames(3);
  EXPECT_EQ(_clicks, 0);
  EXPECT_EQ(failing.Updates, 2);
  EXPECT_EQ(passes, 2);
  const auto& items = Ui::Current().Immediate().Items();
  EXPECT_TRUE(std::ranges::any_of(items, [](const ImmediateGui::Item& item) {
    return item.Words.find("Jsons/Broken.json") != std::string::npos;
  }));
  const auto quit = std::ranges::find(items, "HaltQuit", &ImmediateGui::Item::Name);
  ASSERT_NE(quit, items.end());
  EXPECT_FALSE(_engine.HasQuit());
  Tap(quit->Area.Center());
  EXPECT_TRUE(_engine.HasQuit());
  EXPECT_EQ(CountLogged("cannot be loaded"), 1);
}

}  // namespace
}  // namespace ringfall::content
