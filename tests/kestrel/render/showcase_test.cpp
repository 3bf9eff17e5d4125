/*
 * Assembles one outdoor scene from a ground, an animated figure, a fire and a text panel, then
 * checks that each really reaches the picture. Effect captures before and after a change and
 * counts the pixels that differ clearly. The changes build on one another, so the order of the
 * checks decides what is still visible in the later ones.
 */
#include "kestrel/animation/animator.h"
#include "kestrel/render/camera.h"
#include "kestrel/render/environment.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/render/model_instance.h"
#include "kestrel/render/particle_system.h"
#include "kestrel/render/renderer.h"
#include "kestrel/ui/canvas.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/rect_transform.h"
#include "kestrel/ui/text.h"
#include "testing/engine_test.h"

namespace kestrel {
namespace {

const Vec3 kFirePlace(2, 0.1f, 3.5f);

SceneObject& AddGround() {
  auto mesh = std::make_shared<Mesh>();
  // Clockwise from above, so the ground faces up towards the camera.
  mesh->Positions = {{-99, 0, -99}, {-99, 0, 99}, {99, 0, 99}, {99, 0, -99}};
  mesh->Indices = {0, 1, 2, 0, 2, 3};
  mesh->Parts = {{0, 6, std::make_shared<Material>(Material{.BaseColor = Rgb(0x7DBA4F)})}};
  mesh->FitBounds();
  Environment::Current().Set({.FogStart = 6, .FogEnd = 60});
  return SceneObject::Create("Ground").Add<MeshRenderer>(mesh).Object();
}

Animator& AddFigure() {
  SceneObject& figure = SceneObject::Create("Figure");
  // A yaw of 170 turns the figure's forward axis almost straight back at the camera.
  figure.SetPose({0, 0, 4}, Euler(0, 170, 0));
  auto& animator = figure.Add<Animator>(AddModel(figure, "Models/Skins/Pilot"),
                                        SingleClipGraph("RunForward", true));
  figure.Child("Body").Require<MeshRenderer>().BlobShadowRadius = 0.6f;
  return animator;
}

SceneObject& AddFire() {
  SceneObject& fire = SceneObject::Create("Fire");
  // Particles fly along their object's forward axis, so pointing it up makes the fire rise.
  fire.SetPose(kFirePlace, LookRotation(kUp, kForward));
  fire.Add<ParticleSystem>(ParticleSettings{.Rate = 70,
                                            .Loop = true,
                                            .PlayOnEnable = true,
                                            .Speed{0.8f, 2},
                                            .Spread = 15,
                                            .Radius = 0.15f,
                                            .StartSize = 0.4f,
                                            .EndSize = 0.1f,
                                            .StartColor = Rgb(0xFFD23F),
                                            .EndColor = Rgb(0xF03A17, 0.3f)});
  return fire;
}

Text& AddPanel() {
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.Add<RectTransform>();
  canvas.Add<Canvas>();
  SceneObject& panel = canvas.AddChild("Panel");
  panel.Add<RectTransform>().SetAnchors({0.04f, 0.72f}, {0.36f, 0.93f});
  auto& backdrop = panel.Add<Image>();
  backdrop.SetColor(Rgb(0x101826, 0.8f));
  backdrop.Shape.CornerRadius = 18;
  SceneObject& label = panel.AddChild("Label");
  label.Add<RectTransform>().SetSizeDelta(Vec2(-40));
  auto& text = label.Add<Text>();
  // Two scripts, one to a line, so that dropping the second line later shows whether the Cyrillic
  // glyphs were drawn.
  text.SetText("Welcome to the island\nДобро пожаловать на остров");
  return text;
}

int CountDifferences(const Picture& a, const Picture& b) {
  int count = 0;
  for (size_t i = 0; i < a.Pixels.size(); ++i) {
    // Channels run from 0 to 255 here. A change of 20 in one channel is ignored, but 20 in two
    // gives about 28 and counts. Both pictures must have the same size.
    count += Distance(Vec4(a.Pixels[i]), Vec4(b.Pixels[i])) > 24;
  }
  return count;
}

// The whole drawing path on a shipped character. It leaves "showcase.png" in the temporary folder.
class ShowcaseTest : public EngineTest {
 protected:
  ShowcaseTest() : EngineTest({.Display = EDisplay::Offscreen}) {
    SceneObject::Create("Camera").Add<Camera>().Object().SetPose({0, 1.5f, 0}, Euler(6, 0, 0));
  }

  // How many pixels it changes.
  static int Effect(const std::function<void()>& change) {
    // No frame passes between the two captures unless the change steps the engine itself, so
    // moving particles or animation cannot add to the count.
    const Picture before = Renderer::Current().Capture();
    change();
    return CountDifferences(before, Renderer::Current().Capture());
  }

  // These are built in the order of declaration, after the engine and before the constructor body
  // adds the camera.
  SceneObject& _ground = AddGround();
  Animator& _figure = AddFigure();
  SceneObject& _fire = AddFire();
  Text& _text = AddPanel();
};

TEST_F(ShowcaseTest, EveryPieceOfTheSceneShows) {
  // Gives the fire time to fill with particles; at 70 a second it starts empty.
  StepSeconds(1);
  EXPECT_GT(Effect([&] {
              // The goal is one unit above the fire, at (2, 1.1, 3.5). As no frame is stepped, the
              // new look must show up in the very next capture.
              _figure.OnIk.Add(this, [](IkGoals& goals) { goals.Look = {kFirePlace + kUp}; });
            }),
            500);
  // Saved before the checks below begin to take the scene apart.
  SavePng(Renderer::Current().Capture(),
          std::filesystem::path(testing::TempDir()) / "showcase.png");

  EXPECT_GT(Effect([&] { _fire.SetActive(false); }), 2000);
  // The fire is already off, so the difference has to come from the running figure.
  EXPECT_GT(Effect([&] { StepSeconds(0.15f); }), 2000);
  EXPECT_GT(Effect([&] { _text.SetText("Welcome to the island\n"); }), 500);
  EXPECT_GT(Effect([&] { Environment::Current().Fog = false; }), 20000);
  EXPECT_GT(Effect([&] { _ground.SetActive(false); }), 200000);
}

}  // namespace
}  // namespace kestrel
