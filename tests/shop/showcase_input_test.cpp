/*
 * Touches a showcase view at two fixed points and counts the jumps and shots it reports through
 * its binder. The fixture binds the view to a small counting logic, then uses that logic's binder
 * to send the model and the weapon's cooldown back to the view. Time moves only when a test steps
 * it, so heights, angles and counts can be checked at chosen moments.
 */
#include "kestrel/scene/scene_object.h"
#include "shop/showcase/avatar_input_view.h"
#include "testing/ui_test.h"

namespace ringfall::shop {
namespace {

using enum ESkinAvatarInputLogicUnit;

struct CountingLogic final : core::ILogic<ESkinAvatarInputLogicUnit>, Listener {
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override {
    Binder = binder;
    Binder->AddListenerObject(JumpFromView, this, [this] { ++Jumps; });
    Binder->AddListenerObject(ShotFromView, this, [this] { ++Shots; });
  }

  // Set when the view is bound; Show sends its events through it and so cannot come earlier.
  core::BinderRef<LogicUnit> Binder;
  int Jumps = 0;
  int Shots = 0;
};

class ShowcaseInput : public UiTest {
 protected:
  static constexpr float kCooldown = 0.45f;
  // The figure's area lies inside the weapon's.
  static constexpr Vec2 kOnFigure{640, 360};
  // The two points are 460 apart, more than the figure area's size of 400, so this one falls
  // outside it.
  static constexpr Vec2 kOnWeapon{1100, 360};

  ShowcaseInput() {
    const content::Widget stage = content::AddArea(_screen, "Stage");
    auto& view = stage.Add<LobbyAvatarInputView>();
    // The areas and dependencies are in place before Bind, and Bind comes before Show, which needs
    // the binder.
    view.AreaForShot = stage;
    view.AreaForRotationAndJump = content::AddArea(stage, "Figure").Size(400);
    view.SetDependencies(std::make_shared<core::UiUtility>());
    core::BinderExtension::Bind(_logic, view);
    Show(_model);
    StepFrames();
  }

  void Show(SceneObject& model) {
    _logic->Binder->InvokeEvent(SetCurrentSkinModel, Handle(&model));
    _logic->Binder->InvokeEvent(SetCurrentSkinWeaponCooldown, kCooldown);
  }
  // Signed, so a turn to 310 degrees reads as -50.
  float Yaw() const { return DeltaAngle(0, _model.EulerAngles().y); }

  SceneObject& _model = SceneObject::Create("Model");
  std::shared_ptr<CountingLogic> _logic = std::make_shared<CountingLogic>();
};

TEST_F(ShowcaseInput, ATapJumpsOnceASecondAndNeverFires) {
  Tap(kOnFigure);
  StepSeconds(0.27f);
  EXPECT_NEAR(_model.Position().y, 0.75f, 0.05f);
  // About 0.67 s after the first tap the model is down again, yet the second tap is ignored. The
  // third comes at about 1.07 s, past the full second, and counts.
  StepSeconds(0.4f);
  EXPECT_EQ(_model.Position().y, 0);
  Tap(kOnFigure);
  EXPECT_EQ(_logic->Jumps, 1);
  StepSeconds(0.4f);
  Tap(kOnFigure);
  EXPECT_EQ(_logic->Jumps, 2);
  EXPECT_EQ(_logic->Shots, 0);
}

TEST_F(ShowcaseInput, AModelThatIsPutAwayInMidAirLands) {
  Tap(kOnFigure);
  StepSeconds(0.2f);
  Show(SceneObject::Create("Other"));
  EXPECT_EQ(_model.Position().y, 0);
}

TEST_F(ShowcaseInput, ADragTurnsTheModelWhichTurnsBackWithoutAJump) {
  Down(kOnFigure);
  Move(kOnFigure + Vec2(50, 0));
  Move(kOnFigure + Vec2(100, 0));
  // 100 units to the right turn the model by -50 degrees, half a degree for each unit.
  EXPECT_NEAR(Yaw(), -50, 0.1f);
  Up(kOnFigure + Vec2(100, 0));
  StepSeconds(3);
  EXPECT_NEAR(Yaw(), 0, 1.5f);
  EXPECT_EQ(_logic->Jumps, 0);
}

TEST_F(ShowcaseInput, TheWeaponKeepsItsRateWhetherHeldOrTapped) {
  Down(kOnWeapon);
  EXPECT_EQ(_logic->Shots, 1);
  StepSeconds(1);
  // Shots fall at 0, 0.45 and 0.9 s. The next is due at 1.35 s, so letting go and tapping at 1 s
  // gains nothing.
  EXPECT_EQ(_logic->Shots, 3);
  Up(kOnWeapon);
  Tap(kOnWeapon);
  EXPECT_EQ(_logic->Shots, 3);
}

TEST_F(ShowcaseInput, LeftAloneItFiresSixShotsAndTurnsBack) {
  // Nothing has turned yet just before five seconds. The first round of six is over by 10.9 s and
  // a second one by 19.4 s.
  StepSeconds(4.9f);
  EXPECT_EQ(Yaw(), 0);
  StepSeconds(6);
  EXPECT_EQ(_logic->Shots, 6);
  EXPECT_NEAR(Yaw(), 0, 1.5f);
  StepSeconds(8.5f);
  EXPECT_EQ(_logic->Shots, 12);
}

}  // namespace
}  // namespace ringfall::shop
