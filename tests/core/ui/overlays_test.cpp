/*
 * Runs a message box controller and a screen fade on views of their own, the box answered by taps
 * and keys, the fade given its time through CustomUpdate. Callbacks append to one string, _calls,
 * so a single comparison shows which of them ran, how often and in what order.
 */
#include "content/screens/overlays.h"

#include "core/audio/audio_controller.h"
#include "core/providers/resource_provider.h"
#include "testing/ui_test.h"

namespace ringfall::core {
namespace {

class OverlaysTest : public UiTest {
 protected:
  OverlaysTest() {
    _container.Bind<IKestrelResourceProvider, KestrelResourceProvider>();
    BindAudio(_container);
    _container.Resolve<IAudioController>()->Initialize2DAudio("Sounds/Login", 5, "Sounds/Common");
    _box = _container.Create<MessageBoxController>();
    BinderExtension::Bind(_box, _boxView);
    BinderExtension::Bind(&_fade, _fadeView);
  }

  Delegate<> Note(std::string text) {
    return {this, [this, text] { _calls += text; }};
  }
  void Ask() {
    _box->ShowRequestMessage("", "", {this, [this](bool isYes) { _calls += isYes ? "yes" : "no"; }},
                             "Yes", "No");
  }
  bool IsBoxShown() const { return _boxView.MessageBox->IsActiveSelf(); }
  float Opacity() const { return _fadeView.Object().Require<CanvasGroup>().Alpha(); }

  Container _container;
  std::shared_ptr<IMessageBox> _box;
  MessageBoxControllerView& _boxView = content::AddMessageBox();
  ScreenFadeController _fade;
  ScreenFadeView& _fadeView = content::AddScreenFade();
  std::string _calls;
};

TEST_F(OverlaysTest, AQuestionLearnsWhichButtonWasPressed) {
  for (const auto& button : {_boxView.ActionButton, _boxView.CancelButton, _boxView.CloseButton}) {
    Ask();
    Tap(button->Object());
    EXPECT_FALSE(IsBoxShown());
  }
  EXPECT_EQ(_calls, "yesnono");
}

TEST_F(OverlaysTest, OnlyTheNewestMessageIsAnsweredAndBeforeALaterQuestion) {
  _box->ShowMessage("", "", Note("old "), "OK");
  _box->ShowMessage("", "", Note("new "), "OK");
  // Answers the newest message at once, so "new " is noted before the question exists. The
  // replaced message must stay silent.
  _box->Close();
  Ask();
  Press(EKey::Escape);
  EXPECT_EQ(_calls, "new no");
}

TEST_F(OverlaysTest, ABoxOpenedByAnAnswerStaysOpenWithItsCallback) {
  // The answer opens the next message while the first is still being answered, so the controller
  // must not hide the box or clear its callback once that call returns.
  _box->ShowMessage("", "", {this, [this] { _box->ShowMessage("", "", Note("second"), "OK"); }},
                    "OK");
  Press(EKey::Enter);
  EXPECT_TRUE(IsBoxShown());
  Tap(_boxView.CancelButton->Object());
  EXPECT_EQ(_calls, "second");
}

TEST_F(OverlaysTest, AnImmediateCoverCompletesEvenInAFrameOfNoLength) {
  _fade.BeginFastFade(Note("a"), true);
  _fade.CustomUpdate(0);
  EXPECT_TRUE(_fade.IsFaded());
  EXPECT_EQ(Opacity(), 1);
  EXPECT_EQ(_calls, "a");
}

TEST_F(OverlaysTest, CallbacksJoinARunningFadeAndAreDroppedByAReversal) {
  _fade.BeginFastFade(Note("a"));
  _fade.CustomUpdate(0.5f);
  // Joins at the pace of the fast fade: two steps of 0.5 s complete both callbacks, in the order
  // they were given.
  _fade.BeginLongFade(Note("b"));
  _fade.CustomUpdate(0.5f);
  EXPECT_EQ(_calls, "ab");

  // A new fade starts from clear although the screen was covered: 0.3 s gives 0.1, so the whole
  // way takes 3 s.
  _fade.BeginLongFade(Note("dropped"));
  _fade.CustomUpdate(0.3f);
  EXPECT_NEAR(Opacity(), 0.1, 1e-5);
  // Turning back starts from full cover, not from 0.1, and takes one second: after 0.25 s the
  // opacity is 0.75.
  _fade.FinishFastFade(Note("c"));
  // A null callback must not push out the "c" that is waiting.
  _fade.FinishFastFade(nullptr);
  _fade.CustomUpdate(0.25f);
  EXPECT_EQ(Opacity(), 0.75f);
  _fade.CustomUpdate(0.75f);
  EXPECT_TRUE(_fade.IsUnfaded());
  EXPECT_EQ(_calls, "abc");
}

}  // namespace
}  // namespace ringfall::core
