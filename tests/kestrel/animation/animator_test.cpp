/*
 * Checks the animator on a small figure with known clips, so every expected place can be worked
 * out by hand. Parameters and triggers drive a graph of states, whose blended clips pose the
 * bones, layer upon layer, before the hands and head are turned to their goals. The pose exists
 * only inside WhilePosed or while rendering; outside these the bones are at rest. The frame counts
 * assume 30 frames a second.
 */
#include "kestrel/animation/animator.h"

#include "kestrel/render/camera.h"
#include "kestrel/render/model_instance.h"
#include "kestrel/render/renderer.h"
#include "kestrel/scene/scene_object.h"
#include "testing/engine_test.h"

namespace kestrel {
namespace {

using If = AnimatorCondition;

// These two must match the order of the nodes in MakeFigure, as channels address nodes by index.
constexpr int kHips = 0;
constexpr int kChest = 1;

// A second long; it slides the hips and the chest from `from` to `to`.
Clip Slide(std::string name, const Vec3& from, const Vec3& to) {
  Clip clip{std::move(name), 1};
  for (const int node : {kHips, kChest}) {
    clip.Channels.push_back({.Node = node, .Times{0, 1}, .Values{{from, 0}, {to, 0}}});
  }
  return clip;
}

// Both ends are the same, so the pose does not depend on how far the clip has played.
Clip Hold(std::string name, const Vec3& place) {
  return Slide(std::move(name), place, place);
}

// The arms hang from the chest in two parts of 0.3, which gives a reach of 0.6. "Jump" rises by 2
// in its second, so halfway it stands at exactly kUp.
std::shared_ptr<Model> MakeFigure() {
  auto model = std::make_shared<Model>();
  model->Name = "Figure";
  model->Nodes = {{"Hips"}, {"Chest", kHips}, {"Head", kChest, {{0, 0.4f, 0}}}};
  for (const auto& [side, x] : {std::pair<std::string, float>{"Left", -0.2f}, {"Right", 0.2f}}) {
    // Taken before the push, so it is the index the upper arm is about to get; the lower arm
    // follows at upper + 1.
    const int upper = static_cast<int>(model->Nodes.size());
    model->Nodes.push_back({side + "UpperArm", kChest, {{x, 0, 0}}});
    model->Nodes.push_back({side + "LowerArm", upper, {{0, -0.3f, 0}}});
    model->Nodes.push_back({side + "Hand", upper + 1, {{0, -0.3f, 0}}});
  }
  model->Clips = {Hold("Idle", {}),      Hold("Ahead", kForward),      Hold("Back", -kForward),
                  Hold("Aside", kRight), Slide("Jump", {}, kUp * 2.f), Hold("Lie", -kUp)};
  return model;
}

// A transition without From may start in any state, even its own target, which lets a jump
// restart. The one from "Jump" to "Move" has no condition and waits for the clip to end. "Jump"
// also asks for "Die" to be false, so a dead figure stays down. The second layer weighs nothing
// until a test raises it, and covers the chest and what hangs from it.
AnimatorGraph MakeGraph() {
  const AnimatorLayer body{
      .States{{.Name = "Move",
               .Loop = true,
               .BlendX = "X",
               .BlendY = "Y",
               .Blend{{"Idle", {0, 0}}, {"Ahead", {0, 3}}, {"Back", {0, -3}}, {"Aside", {1, 0}}}},
              {.Name = "Jump", .Clip = "Jump", .SpeedParameter = "Haste"},
              {.Name = "Dead", .Clip = "Lie", .Ik = false}},
      .Transitions{{.To = "Dead", .If{If::IsTrue("Die")}, .Fade = 0.4f},
                   {.From = "Dead", .To = "Move", .If{If::IsFalse("Die")}},
                   {.To = "Jump", .If{If::Triggered("Jump"), If::IsFalse("Die")}, .Fade = 0},
                   {.From = "Jump", .To = "Move"}}};
  const AnimatorLayer upperBody{
      .States{{.Name = "Lean", .Clip = "Aside"}}, .Weight = 0, .MaskRoot = "Chest"};
  return {body, upperBody};
}

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() : EngineTest({.Display = EDisplay::Offscreen}) {
    // Only the base layer is recorded. The first "Move" is entered after this subscription, so it
    // heads the list.
    _animator.OnStateEnter.Add(this, [this](int layer, const std::string& state) {
      _entered += layer == 0 ? state + " " : "";
    });
  }

  // Where the bone is drawn, relative to its parent, less where it is expected.
  float Miss(std::string_view bone, const Vec3& expected) {
    Vec3 posed;
    // The place must be read inside the callback, before the bones return to rest.
    _animator.WhilePosed([&] { posed = _animator.Bone(bone).LocalPosition(); });
    return Distance(posed, expected);
  }

  SceneObject& _figure = SceneObject::Create("Figure");
  // The model must be on the figure first, since the animator takes it as an argument.
  Animator& _animator = _figure.Add<Animator>(AddModel(_figure, MakeFigure()), MakeGraph());
  std::string _entered;
};

TEST_F(AnimatorTest, BlendsTheClipsRoundItsParameters) {
  // Beyond the farthest point the blend stays at its edge, so 9 gives the same as 3. Half of -3
  // gives half of "Back", {1, 3} lies evenly between "Aside" and "Ahead", and a NaN counts as no
  // movement.
  const std::pair<Vec2, Vec3> cases[] = {{{0, 0}, {}},
                                         {{0, 3}, kForward},
                                         {{0, 9}, kForward},
                                         {{0, -1.5f}, {0, 0, -0.5f}},
                                         {{1, 3}, {0.5f, 0, 0.5f}},
                                         {{NAN, 0}, {}}};
  for (const auto& [parameters, expected] : cases) {
    _animator.SetFloat("X", parameters.x);
    _animator.SetFloat("Y", parameters.y);
    EXPECT_LT(Miss("Hips", expected), 0.01f) << parameters.x << ", " << parameters.y;
  }
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndMayRestartItsState) {
  StepFrames();
  _animator.SetTrigger("Jump");
  // Fifteen frames are half a second, half of the clip.
  StepFrames(15);
  EXPECT_LT(Miss("Hips", kUp), 0.01f);

  _animator.SetTrigger("Jump");
  _animator.SetFloat("Haste", 2);
  StepFrames(3);
  // Three frames at double speed are 0.2 of a second of the clip, counted from the restart.
  EXPECT_NEAR(_animator.StateProgress(), 0.2f, 0.01f);
  StepSeconds(2);
  // After two seconds the second jump has long ended; a trigger that was not used up would have
  // added another.
  EXPECT_EQ(_entered, "Move Jump Jump Move ");
}

TEST_F(AnimatorTest, ABoolFadesIntoItsStateAndHoldsIt) {
  StepFrames();
  _animator.SetBool("Die", true);
  // Six frames are 0.2 of the 0.4 second fade, so the figure is halfway down.
  StepFrames(6);
  EXPECT_LT(Miss("Hips", -kUp / 2.f), 0.01f);
  StepSeconds(3);
  EXPECT_LT(Miss("Hips", -kUp), 0.01f);
  _animator.SetBool("Die", false);
  StepFrames();
  // "Dead" is entered once although "Die" stayed true for seconds: a bool does not restart the
  // state it leads to.
  EXPECT_EQ(_entered, "Move Dead Move ");
}

TEST_F(AnimatorTest, ALayerMovesOnlyItsMaskByItsWeight) {
  _animator.SetFloat("Y", 3);
  _animator.SetLayerWeight(1, 0.25f);
  EXPECT_LT(Miss("Hips", kForward), 0.01f);
  // A quarter of the way from forward to the right. The hips lie outside the mask and stay with
  // the first layer.
  EXPECT_LT(Miss("Chest", {0.25f, 0, 0.75f}), 0.01f);
}

TEST_F(AnimatorTest, HidingForgetsTriggersAndRebindForgetsEverything) {
  _animator.Play("Jump");
  _animator.SetFloat("Y", 3);
  _animator.SetTrigger("Jump");
  _figure.SetActive(false);
  _figure.SetActive(true);
  // A surviving trigger would start a jump in this frame. The numbers set before hiding are kept.
  StepFrames();
  EXPECT_EQ(_animator.StateName(), "Move");
  EXPECT_EQ(_animator.GetFloat("Y"), 3);

  _animator.Rebind();
  EXPECT_EQ(_animator.GetFloat("Y"), 0);
  // As a speed parameter it returns to 1, not 0, so the clip plays at its normal pace.
  EXPECT_EQ(_animator.GetFloat("Haste"), 1);
}

TEST_F(AnimatorTest, HandsReachAndTheHeadLooksUnlessTheStateForbidsIt) {
  // Moved and turned, so that a mix-up of world and local space would show.
  _figure.SetPose({5, 0, 5}, Euler(0, 90, 0));
  // About 0.4 from the left shoulder, within the reach of 0.6, so the elbow has to bend, and it
  // does so downwards.
  const Vec3 grip = _figure.ToWorldPoint({0, 0, 0.35f});
  const Vec3 beyondReach = _figure.ToWorldPoint({0, 0, 9});
  const Vec3 sight = _figure.ToWorldPoint({30, 20, 50});
  _animator.OnIk.Add(this, [&](IkGoals& goals) {
    goals = {LookGoal{sight}, {HandGoal{grip}, HandGoal{beyondReach}}};
  });
  const auto at = [&](std::string_view bone) { return _animator.Bone(bone).Position(); };
  _animator.WhilePosed([&] {
    EXPECT_LT(Distance(at("LeftHand"), grip), 0.005f);
    EXPECT_LT(at("LeftLowerArm").y, -0.05f);
    // The goal is too far, so the arm is stretched to its full 0.6.
    EXPECT_NEAR(Distance(at("RightHand"), at("RightUpperArm")), 0.6f, 0.005f);
    EXPECT_LT(Angle(_animator.Bone("Head").Forward(), sight - at("Head")), 1);
  });

  _animator.Play("Dead");
  // The goals are still supplied but ignored: hips and chest at -1 each and an arm hanging 0.6
  // make -2.6.
  _animator.WhilePosed([&] { EXPECT_NEAR(at("LeftHand").y, -2.6f, 0.005f); });
}

TEST_F(AnimatorTest, IsPosedOnlyInViewAndGameRulesNeverSeeIt) {
  int poses = 0;
  // The event is raised once for each pose, so it serves as a counter.
  _animator.OnIk.Add(this, [&](IkGoals&) { ++poses; });
  _animator.SetFloat("Y", 3);
  _figure.SetPosition({0, 0, 20});
  Renderer::Current().SetScreenSize({32, 18});
  SceneObject& eye = SceneObject::Create("Camera").Add<Camera>().Object();
  StepFrames(5);
  EXPECT_EQ(poses, 0);

  Renderer::Current().Capture();
  EXPECT_EQ(poses, 1);
  // "Ahead" would have the hips at kForward, but after drawing they are back at rest.
  EXPECT_EQ(_animator.Bone("Hips").LocalPosition(), Vec3(0));

  // Turned about, the camera no longer sees the figure, so drawing costs no pose.
  eye.Rotate({0, 180, 0});
  Renderer::Current().Capture();
  EXPECT_EQ(poses, 1);
}

TEST_F(AnimatorTest, NamesWhatTheModelOrTheGraphLacks) {
  auto& model = _figure.Require<ModelInstance>();
  EXPECT_THROWS_TEXT(Animator(model, SingleClipGraph("Swim", true)), "Figure has no clip Swim");
  EXPECT_THROWS_TEXT(_animator.Play("Fly"), "no state Fly");
  EXPECT_THROWS_TEXT(_animator.Bone("Tail"), "no node Tail");
}

}  // namespace
}  // namespace kestrel
