/*
 * Follows scene changes through a trace string, to which a scene's root adds "+Type" when it is
 * set up and "-Type" when it is disposed of. The fixture registers each scene type with the engine
 * and with the navigation, then enters Login, so every trace begins with "+Login". The tests
 * request further scenes, directly or asynchronously, and compare the whole trace.
 */
#include "core/lifecycle/kestrel_api.h"
#include "core/navigation/scene_navigation.h"
#include "kestrel/scene/scenes.h"
#include "testing/engine_test.h"

namespace ringfall::core {
namespace {

class NavigationTest : public EngineTest {
 protected:
  struct Root final : IInfrastructure, Listener {
    Root(NavigationTest& test, ESceneType type) : Test(test), Type(type) {}

    void Initialization() override {
      Test._trace += fmt::format("+{} ", Type);
      // The hook runs after the trace entry, so whatever it sets going appears behind this root's
      // "+".
      Test._onInitialization.CallOnce();
    }
    void Dispose() override {
      Test._trace += fmt::format("-{} ", Type);
      Test._api->StopAllCoroutines();
    }
    // LoadScene disposes of this root while its own routine is running, and the reset then drops
    // the test's reference. The last line still reads members, so the root has to stay alive until
    // the routine has finished its step.
    Routine LeaveFor(ESceneType next) {
      co_await NextFrame();
      Test._navigation->LoadScene(next);
      Test._current.reset();
      Test._trace += fmt::format("(still {}) ", Type);
    }
    void CustomUpdate(float) override {}
    void OnApplicationPause(bool) override {}
    void OnApplicationQuit() override {}

    NavigationTest& Test;
    ESceneType Type;
  };

  NavigationTest() {
    auto& entry = SceneObject::Create("Entry");
    // The API is built on this object's component, which must outlast the scene loads that the
    // tests make.
    entry.MakePersistent();
    _api = std::make_shared<KestrelAPI>(entry.Add<Component>());
    _navigation = std::make_shared<SceneNavigation<ESceneType>>(_api);
    _navigation->SetLoadingScene(ESceneType::Loading, SceneOf(ESceneType::Loading));
    for (const ESceneType type : EnumValues<ESceneType>()) {
      Scenes::Current().Register(EnumName(type), [] { SceneObject::Create("Scenery"); });
      _navigation->AddScene(type, SceneOf(type));
    }
    Scenes::Current().LoadNow("Login");
    _navigation->LoadScene(ESceneType::Login);
  }

  std::shared_ptr<IScene> SceneOf(ESceneType type) {
    // The factory makes a new root each time it runs and replaces _current, so _current is the
    // root created last.
    return std::make_shared<Scene>(
        [=, this] { return _current = std::make_shared<Root>(*this, type); });
  }

  std::string _trace;
  Delegate<> _onInitialization;
  std::shared_ptr<IKestrelAPI> _api;
  std::shared_ptr<INavigation> _navigation;
  std::shared_ptr<Root> _current;
};

TEST_F(NavigationTest, ARootMayLeaveFromItsOwnRoutineAndNothingOfItRemains) {
  // The weak pointer and the handle watch the old root and scenery without keeping them alive.
  const std::weak_ptr<Root> old = _current;
  const Handle scenery = Scenes::Current().FindObject("Scenery");
  _api->StartCoroutineDelegate(_current->LeaveFor(ESceneType::Base));
  StepFrames(2);
  // Base is already the current scene, so this request must add nothing to the trace.
  _navigation->LoadScene(ESceneType::Base);
  EXPECT_EQ(_trace, "+Login -Login (still Login) +Base ");
  EXPECT_TRUE(old.expired());
  EXPECT_FALSE(scenery);
}

TEST_F(NavigationTest, TheLoadingRootActsOnlyAsATargetAndASecondRequestIsRefused) {
  _navigation->LoadSceneAsync(ESceneType::Game);
  // The refusal names the load under way, and Game must still arrive as if nothing had been asked.
  EXPECT_THROWS_TEXT(_navigation->LoadScene(ESceneType::Base), "scene: Game. Skip this load");
  StepSeconds(1);
  _navigation->LoadSceneAsync(ESceneType::Loading);
  StepSeconds(1);
  // "+Loading" appears once, for the explicit request. The passage to Game leaves no trace of the
  // loading scene's root.
  EXPECT_EQ(_trace, "+Login -Login +Game -Game +Loading ");
  EXPECT_FALSE(_navigation->SceneIsLoading());
}

TEST_F(NavigationTest, ARootThatFailsToSetUpCanTurnBack) {
  _onInitialization = {this, [this] {
                         // This runs inside Game's own set-up, while its load is still pending.
                         // Without the stop, the request for Login would be refused as a second
                         // load.
                         _navigation->StopLoadScene();
                         _navigation->LoadSceneAsync(ESceneType::Login);
                       }};
  _navigation->LoadSceneAsync(ESceneType::Game);
  StepSeconds(2);
  EXPECT_EQ(_trace, "+Login -Login +Game +Login ");
  EXPECT_FALSE(_navigation->HasPendingLoad());
}

}  // namespace
}  // namespace ringfall::core
