/*
 * Joins a small view and a small logic object through a binder and checks which side hears each
 * event. Binding passes both of them a binder reference, with which they register their listeners.
 * Afterwards the logic sends through Link and the view through Sender. The tests also cover events
 * with no listener, a destroyed view and wrong use.
 */
#include "core/lbv/view.h"
#include "kestrel/scene/scene_object.h"
#include "testing/engine_test.h"

namespace ringfall::core {
namespace {

KESTREL_ENUM(ELampLogicUnit, Label, Move, Pressed);

struct LampView final : View<ELampLogicUnit> {
  void BinderInitialize(BinderRef<ELampLogicUnit> binder) override {
    _binder = binder;
    binder->AddListenerObject(ELampLogicUnit::Label, this, &LampView::SetLabel);
    binder->AddListenerVector3(ELampLogicUnit::Move, this, [this](Vec3 to) { Place = to; });
  }
  void SetLabel(const std::string& label) { Label = label; }
  void Press() { Sender(ELampLogicUnit::Pressed)(); }

  std::string Label;
  Vec3 Place;
};

struct Lamp final : ILogic<ELampLogicUnit>, Listener {
  void BinderInitialize(BinderRef<ELampLogicUnit> binder) override {
    Link = binder;
    binder->AddListenerObject(ELampLogicUnit::Pressed, this, &Lamp::Pressed);
    // This is sent while binding is still under way, and the view's label must receive it all the
    // same.
    binder->InvokeEvent(ELampLogicUnit::Label, "ready");
  }
  void Pressed() { ++Presses; }

  BinderRef<ELampLogicUnit> Link;
  int Presses = 0;
};

class BinderTest : public EngineTest {
 protected:
  std::shared_ptr<Lamp> _lamp = std::make_shared<Lamp>();
  Handle<LampView> _view = SceneObject::Create("Lamp").Add<LampView>();
};

TEST_F(BinderTest, MessagesReachOnlyTheOtherSideUntilTheViewIsDestroyed) {
  BinderExtension::Bind(_lamp, _view);
  _lamp->Link->InvokeEvent(ELampLogicUnit::Move, kUp);
  // The logic listens to this event itself, so its own send finds no receiver and is logged.
  // Presses ends at 1, from the view's press alone.
  _lamp->Link->InvokeEvent(ELampLogicUnit::Pressed);
  _view->Press();
  EXPECT_EQ(_view->Label, "ready");
  EXPECT_EQ(_view->Place, kUp);
  EXPECT_EQ(_lamp->Presses, 1);
  EXPECT_EQ(CountLogged("Action with Object for Pressed does not exist"), 1);

  _view->Object().Destroy();
  StepFrames();
  _lamp->Link->InvokeEvent(ELampLogicUnit::Move, kUp);
  EXPECT_EQ(CountLogged("Action with Vector3 for Move does not exist"), 1);
}

TEST_F(BinderTest, MisuseThrows) {
  EXPECT_THROWS_TEXT(BinderExtension::Bind(_lamp, Handle<LampView>()), "is nullable");
  // No bind has succeeded yet, so a call through Link has to throw.
  EXPECT_THROW(_lamp->Link->InvokeEvent(ELampLogicUnit::Label), Error);
  BinderExtension::Bind(_lamp, _view);
  // The key has a listener, but one that takes a string, so an integer argument is refused.
  EXPECT_THROW(_lamp->Link->InvokeEvent(ELampLogicUnit::Label, 0), Error);
  // The first call is accepted although the view already listens to Move with a Vec3. Only a
  // repeat of the same key and argument kind throws.
  _lamp->Link->AddListenerVector2(ELampLogicUnit::Move, this, [] {});
  EXPECT_THROWS_TEXT(_lamp->Link->AddListenerVector2(ELampLogicUnit::Move, this, [] {}),
                     "Move already exists");
}

}  // namespace
}  // namespace ringfall::core
