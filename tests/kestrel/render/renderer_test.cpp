/*
 * Each test builds a tiny scene in an offscreen engine, captures a picture and compares one pixel,
 * or a count of pixels, with the colour worked out for it. The fixture supplies the engine and a
 * main camera; AddSquare places flat targets, Seen takes a fresh capture on each call, and
 * Resembles allows a small colour error. Renderer, Environment and Quality are reached through the
 * current engine, so a setting changed by a test holds for its later captures.
 */
#include "kestrel/render/renderer.h"

#include "kestrel/render/camera.h"
#include "kestrel/render/environment.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/render/particle_system.h"
#include "kestrel/render/quality.h"
#include "kestrel/scene/scene_object.h"
#include "testing/engine_test.h"

namespace kestrel {
namespace {

const Color kRed(1, 0, 0, 1);
const Color kGreen(0, 1, 0, 1);
const Color kBlue(0, 0, 1, 1);
const Color kBlack(0, 0, 0, 1);
const Vec2 kMiddle(0.5f);

// Two metres across, facing -z.
std::shared_ptr<Mesh> Square(const Material& material) {
  auto mesh = std::make_shared<Mesh>();
  // The corners run clockwise as seen from -z, which makes that side the front. Turned by 180
  // degrees, the square shows its back and is not drawn.
  mesh->Positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  mesh->Indices = {0, 1, 2, 0, 2, 3};
  mesh->Parts = {{0, 6, std::make_shared<Material>(material)}};
  mesh->FitBounds();
  return mesh;
}

// Unlit is the default so that the pixel read back is the base colour itself, whatever the sun
// does.
MeshRenderer& AddSquare(const Vec3& position, const Color& color, bool unlit = true) {
  SceneObject& object = SceneObject::Create("Square");
  object.SetPosition(position);
  return object.Add<MeshRenderer>(Square({.BaseColor = color, .Unlit = unlit}));
}

Camera& AddCamera() {
  Renderer::Current().SetScreenSize({160, 90});
  auto& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.Background = EBackground::Color;
  return camera;
}

Color Seen(const Vec2& viewport = kMiddle, const CaptureOptions& options = {}) {
  const Picture picture = Renderer::Current().Capture(options);
  // Viewport y grows upwards while picture rows grow downwards, hence the flip. In a 160 by 90
  // picture the middle reads column 80, row 45. A y of 0 or an x of 1 would fall just past the
  // last row or column.
  return Color(picture.At(FloorToInt(viewport.x * picture.Width),
                          FloorToInt((1 - viewport.y) * picture.Height))) /
         255.f;
}

testing::AssertionResult Resembles(const Color& seen, const Color& expected) {
  // The limit covers all four channels together and leaves room for rounding: a stored 128 reads
  // as 0.502 and still passes for 0.5.
  return testing::AssertionResult(Distance(seen, expected) < 0.03f)
         << fmt::format("saw {:.2f} {:.2f} {:.2f} {:.2f}", seen.r, seen.g, seen.b, seen.a);
}

class RendererTest : public EngineTest {
 protected:
  RendererTest() : EngineTest({.Display = EDisplay::Offscreen}) {}

  // Initialised after the EngineTest base, so the engine whose renderer and scene AddCamera uses
  // already exists.
  Camera& _camera = AddCamera();
};

TEST_F(RendererTest, DrawsThingsWhereTheCameraSaysTheyAre) {
  _camera.Object().SetPose({3, 1, -2}, Euler(10, 20, 0));
  const Vec3 place(10, 2, 8);
  AddSquare(place, kRed);

  const Vec3 viewport = _camera.WorldToViewport(place);
  EXPECT_GT(viewport.x, 0.6f);
  EXPECT_GT(viewport.y, 0.6f);
  EXPECT_TRUE(Resembles(Seen(viewport), kRed));
  EXPECT_TRUE(Resembles(Seen(kMiddle), kBlack));
  EXPECT_LT(Distance(_camera.ViewportToWorld(viewport), place), 1e-3f);
  const Ray ray = _camera.ScreenToRay(_camera.WorldToScreen(place));
  EXPECT_LT(Angle(ray.Direction, place - ray.Origin), 0.1f);
  // A negative z marks a point behind the camera, which x and y alone would not reveal.
  EXPECT_LT(_camera.WorldToViewport(-place).z, 0);
}

TEST_F(RendererTest, BlendsTintsSwapsMaterialsAndHidesBackFaces) {
  AddSquare({0, 0, 6}, kBlue);
  MeshRenderer& front = AddSquare({0, 0, 4}, Color(1));
  front.Tint = WithAlpha(kRed, 0.5f);
  // Half of the red tint over the blue square gives 0.5 red and 0.5 blue. The additive green below
  // adds to the blue instead, giving (0, 1, 1).
  EXPECT_TRUE(Resembles(Seen(), {0.5f, 0, 0.5f, 1}));

  front.Tint = Color(1);
  front.SetMaterial(std::make_shared<Material>(
      Material{.BaseColor = kGreen, .Blend = EBlend::Additive, .Unlit = true}));
  EXPECT_TRUE(Resembles(Seen(), {0, 1, 1, 1}));

  front.Object().Rotate({0, 180, 0});
  EXPECT_TRUE(Resembles(Seen(), kBlue));
}

TEST_F(RendererTest, FogThickensByItsModeAndMatchesTheHorizon) {
  AddSquare({0, 0, 20}, kRed);
  Environment::Current().FogColor = kBlue;
  Environment::Current().FogStart = 10;
  Environment::Current().FogEnd = 40;
  // The square stands 20 away, so linear fog leaves (40 - 20) / (40 - 10) = 2/3 of its red. The
  // other two modes must give their own values from the same start and end.
  const std::pair<EFogMode, float> visibilities[] = {{EFogMode::Linear, 2 / 3.f},
                                                     {EFogMode::Exponential, 0.25f},
                                                     {EFogMode::ExponentialSquared, 0.5f}};
  for (const auto& [mode, visibility] : visibilities) {
    Environment::Current().FogMode = mode;
    EXPECT_TRUE(Resembles(Seen(), Lerp(kBlue, kRed, visibility))) << EnumName(mode);
  }
  Environment::Current().Fog = false;
  _camera.Background = EBackground::Sky;
  EXPECT_TRUE(Resembles(Seen(), kRed));
  // This point lies beside the square and just under the horizon, where the sky must still take
  // the fog colour although fog on objects is off.
  EXPECT_TRUE(Resembles(Seen({0.1f, 0.49f}), kBlue));
}

TEST_F(RendererTest, OnlyTheTopQualityCastsShadows) {
  Environment::Current().SunDirection = {1, 0, 1};
  AddSquare({0, 0, 8}, Color(0.8f), false);
  // Sunlight travels along (1, 0, 1), so a ray through this square at (-3, 0, 5) reaches (0, 0,
  // 8), the middle of the lit one. From the camera it stands to the left and leaves the middle in
  // view.
  AddSquare({-3, 0, 5}, kRed);
  const float sunlit = Seen().r;
  Quality::Current().SetIndex(99);
  const float shaded = Seen().r;
  EXPECT_GT(sunlit, shaded + 0.2f);
  // Shade must not be black: light other than the sun's still reaches the surface.
  EXPECT_GT(shaded, 0.3f);
}

TEST_F(RendererTest, TheLowestQualityStretchesASmallerViewUnderASharpInterface) {
  AddSquare({0, 0, 5}, kRed);
  const Rgba8 green(0, 255, 0, 255);
  const DrawVertex corners[] = {{{151, 81}, {}, green},
                                {{151, 88}, {}, green},
                                {{158, 88}, {}, green},
                                {{158, 81}, {}, green}};
  DrawList badge;
  badge.AddQuad({}, corners);
  Renderer::Current().OnCollectDrawLists.Add(this,
                                             [&](DrawQueue& lists) { lists.push_back(&badge); });
  const auto countBlurred = [] {
    // Pure red has 255 in this channel, black and the green badge 0. Values between them appear
    // only where stretching mixes the square's edge with the background.
    return std::ranges::count_if(Renderer::Current().Capture({}).Pixels,
                                 [](Rgba8 pixel) { return pixel.r > 10 && pixel.r < 245; });
  };
  EXPECT_EQ(countBlurred(), 0);
  Quality::Current().SetIndex(0);
  EXPECT_GT(countBlurred(), 0);
  EXPECT_TRUE(Resembles(Seen(), kRed));
  // The badge spans 151 to 158 by 81 to 88, so exactly 49 pure green pixels prove that it was
  // drawn at full resolution over the stretched view.
  EXPECT_EQ(std::ranges::count(Renderer::Current().Capture({}).Pixels, green), 7 * 7);
}

TEST_F(RendererTest, DistanceAndZoomChooseTheDetail) {
  const auto mesh = Square({.BaseColor = kRed, .Unlit = true});
  mesh->Simpler = Square({.BaseColor = kGreen, .Unlit = true});
  mesh->SimplerFrom = 10;
  MeshRenderer& renderer = AddSquare({0, 0, 15}, kBlue);
  renderer.SetMesh(mesh);
  EXPECT_TRUE(Resembles(Seen(), kGreen));

  // At 15 the square is now beyond its draw distance, and the next one stands behind the camera,
  // so the capture must issue no draw call at all.
  renderer.DrawDistance = 12;
  AddSquare({0, 0, -5}, kBlue);
  Seen();
  EXPECT_EQ(Renderer::Current().Stats().DrawCalls, 0);

  // Zooming in counts as coming closer. Red proves that the effective distance fell from 15 to
  // below both the 12 for drawing and the 10 for the simpler mesh.
  _camera.SetFieldOfView(15);
  EXPECT_TRUE(Resembles(Seen(), kRed));
}

TEST_F(RendererTest, ForegroundStaysInFrontOfAWallOnlyBesideTheCamera) {
  AddSquare({0, 0, 0.5f}, kBlue);
  SceneObject& hands = AddSquare({0, 0, 1}, kRed).Object();
  hands.Add<ForegroundGroup>();
  EXPECT_TRUE(Resembles(Seen(), kRed));
  // At 1 the hands showed through a wall at 0.5, but at 3 ordinary depth order applies and the
  // wall hides them.
  hands.SetPosition({0, 0, 3});
  EXPECT_TRUE(Resembles(Seen(), kBlue));
}

TEST_F(RendererTest, ALaterCameraDrawsItsLayersOverTheMainOne) {
  AddSquare({0, 0, 1}, kBlue);
  AddSquare({0, 0, 9}, kRed).Object().SetLayer(LayerNamed("Player"));
  Camera& later = AddCamera();
  later.Order = 1;
  later.Layers = MaskOf({"Player"});
  // Keeping the picture lets the main camera's blue remain around the small red square. Red still
  // wins in the middle although it is farther away, so the first camera's depth must not hide it.
  later.Background = EBackground::Keep;
  EXPECT_EQ(&Camera::Main(), &_camera);
  EXPECT_TRUE(Resembles(Seen(), kRed));
  EXPECT_TRUE(Resembles(Seen({0.3f, 0.5f}), kBlue));
}

TEST_F(RendererTest, DrawListsShowTheirTexturesLatestPixels) {
  const auto texture = std::make_shared<Texture>(Picture(1, 2, {255, 0, 0, 255}));
  const Rgba8 white(255);
  const DrawVertex corners[] = {{{0, 0}, {0, 1}, white},
                                {{0, 90}, {0, 0}, white},
                                {{80, 90}, {1, 0}, white},
                                {{80, 0}, {1, 1}, white}};
  DrawList list;
  list.AddQuad({texture}, corners);
  Renderer::Current().OnCollectDrawLists.Add(this,
                                             [&](DrawQueue& queue) { queue.push_back(&list); });
  const Vec2 topLeft(0.2f, 0.9f);
  EXPECT_TRUE(Resembles(Seen(topLeft), kRed));
  // Row 0 is the top of the texture. Alpha 128 over black shows as half green, while a transparent
  // capture gives back full green with alpha 0.5.
  texture->Edit().At(0, 0) = {0, 255, 0, 128};
  EXPECT_TRUE(Resembles(Seen(topLeft), {0, 0.5f, 0, 1}));
  EXPECT_TRUE(Resembles(Seen(topLeft, {.SizeFactor = 2, .Transparent = true}), {0, 1, 0, 0.5f}));
  EXPECT_TRUE(Resembles(Seen({0.8f, 0.9f}, {.Transparent = true}), Color(0)));

  // A region alone is uploaded again: the rest keeps what was uploaded before.
  texture->Edit({{0, 1}, {1, 1}}).At(0, 1) = {0, 0, 255, 255};
  EXPECT_TRUE(Resembles(Seen({0.2f, 0.2f}), kBlue));
  EXPECT_TRUE(Resembles(Seen(topLeft), {0, 0.5f, 0, 1}));
  // No capture happens between these edits, so the renderer falls too far behind to follow single
  // regions and must still end with both rows red.
  for (int i = 0; i < 100; ++i) {
    texture->Edit({{0, i % 2}, {1, 1}}).At(0, i % 2) = {255, 0, 0, 255};
  }
  EXPECT_TRUE(Resembles(Seen(topLeft), kRed));
  EXPECT_TRUE(Resembles(Seen({0.2f, 0.2f}), kRed));

  // With a world matrix the list's 80 by 90 units become 8 by 9, starting at (-1, -1, 5), so it
  // covers the middle. It also takes part in depth: the square at 4 hides it.
  list.World = Compose({-1, -1, 5}, kNoRotation, Vec3(0.1f));
  EXPECT_TRUE(Resembles(Seen(), kRed));
  AddSquare({0, 0, 4}, kBlue);
  EXPECT_TRUE(Resembles(Seen(), kBlue));
}

TEST_F(RendererTest, ParticlesFlyAlongTheirObjectAndDie) {
  auto& system =
      SceneObject::Create("Sparks").Add<ParticleSystem>(ParticleSettings{.Lifetime{1, 1},
                                                                         .Speed{10, 10},
                                                                         .Spread = 0,
                                                                         .EndSize = 2,
                                                                         .StartColor = kRed,
                                                                         .EndColor = kRed});
  system.Play();
  StepSeconds(0.5f);
  // Half a second at speed 10 gives 5 along the object's z; the tolerance allows for about one
  // frame of movement.
  EXPECT_NEAR(system.Spots().front().Position.z, 5, 0.4f);
  EXPECT_TRUE(Resembles(Seen(), kRed));
  StepSeconds(0.6f);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_TRUE(Resembles(Seen(), kBlack));
}

TEST_F(RendererTest, TwoEnginesDrawInTurn) {
  AddSquare({0, 0, 5}, kRed);
  EXPECT_TRUE(Resembles(Seen(), kRed));
  {
    Engine other({.Display = EDisplay::Offscreen});
    AddCamera();
    AddSquare({0, 0, 5}, kGreen);
    EXPECT_TRUE(Resembles(Seen(), kGreen));
    // Building the second engine made it current. Switching back before it is destroyed checks
    // that the first one can draw both beside it and after it.
    _engine.MakeCurrent();
    EXPECT_TRUE(Resembles(Seen(), kRed));
  }
  EXPECT_TRUE(Resembles(Seen(), kRed));
}

TEST(RendererOffTest, HasAScreenButRefusesToCapture) {
  const Engine engine;
  EXPECT_EQ(Renderer::Current().ScreenSize(), Vec2(1280, 720));
  EXPECT_THROWS_TEXT(Renderer::Current().Capture(), "Drawing is off");
}

}  // namespace
}  // namespace kestrel
