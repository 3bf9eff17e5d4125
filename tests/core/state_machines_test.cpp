/*
 * Checks state machines, a window registry, an update mediator, an event subscriber and a stack of
 * flags, mostly through one trace string. Callbacks and windows append short marks to the string,
 * so a single comparison shows what ran, in which order and how often. Several tests repeat a call
 * on purpose to show that the repeat has no effect.
 */
#include "core/events/event_subscriber.h"
#include "core/lifecycle/event_mediator.h"
#include "core/state_machines/bool_state_stack.h"
#include "core/state_machines/fsm_controller.h"
#include "core/state_machines/simple_fsm.h"
#include "core/windows/window_controller.h"
#include "testing/engine_test.h"

namespace ringfall::core {
namespace {

KESTREL_ENUM(EDoor, Shut, Open, Locked);

class StateMachineTest : public EngineTest {
 protected:
  // Show, Close and an update leave different marks, and OnFrame lets a test act from inside an
  // update. The trace is held by reference and must outlive the window.
  struct Window final : IWindow, IUpdatable, Listener {
    Window(std::string& trace, char name) : Trace(trace), Name(name) {}
    void Show() override { Trace += fmt::format("+{}", Name); }
    void Close() override { Trace += fmt::format("-{}", Name); }
    void CustomUpdate(float) override {
      Trace += Name;
      OnFrame.CallOnce();
    }
    std::string& Trace;
    char Name;
    Delegate<> OnFrame;
  };

  template <class... Args>
  Delegate<Args...> Note(std::string text) {
    // The text is captured by value, so the delegate may outlive the argument. Whatever it is
    // called with is ignored.
    return {this, [this, text] { _trace += text; }};
  }

  std::string _trace;
};

TEST_F(StateMachineTest, OnlyListedMovesAreMade) {
  FsmController<EDoor> door;
  // The action records the current state, and the trace reads "Shut", so it runs before the door
  // has moved.
  door.AddTransition(EDoor::Shut, EDoor::Open,
                     {this, [&] { _trace += EnumName(door.GetCurrentState()); }});
  EXPECT_THROWS_TEXT(door.Advance(EDoor::Locked), "transiction for Shut->Locked");
  door.Advance(EDoor::Open);
  // The door is already open, so this must neither throw nor run the action again.
  door.Advance(EDoor::Open);
  EXPECT_EQ(_trace, "Shut");
}

TEST_F(StateMachineTest, TheFirstStateRunsWithoutAnAdvance) {
  SimpleFsm<EDoor> door(EDoor::Shut);
  door.AddState(EDoor::Shut, Note<float>("shut "));
  door.AddState(EDoor::Open, Note<float>("open"));
  door.SetEndStateAction(EDoor::Shut, Note("end "));
  door.SetBeginStateAction(EDoor::Open, Note("begin "));
  door.CustomUpdate(0);
  // Locked was never added. The move must fail before Shut's end action runs, as "end" appears
  // only once in the trace.
  EXPECT_THROW(door.Advance(EDoor::Locked), Error);
  door.Advance(EDoor::Open);
  door.CustomUpdate(0);
  EXPECT_EQ(_trace, "shut end begin open");
}

TEST_F(StateMachineTest, TheTrackingRegistryClosesWhatItShowedOnce) {
  WindowControllerAdvanced<EDoor> windows;
  windows.AddWindow(EDoor::Shut, std::make_shared<Window>(_trace, 'a'));
  windows.AddWindow(EDoor::Open, std::make_shared<Window>(_trace, 'b'));
  // Open is asked for twice but shown once. Closing then goes in the order of first showing, b
  // before a, and a second closing finds nothing left to close.
  for (const EDoor window : {EDoor::Open, EDoor::Shut, EDoor::Open}) {
    windows.ShowWindow(window);
  }
  windows.CloseAllWindows();
  windows.CloseAllWindows();
  EXPECT_EQ(_trace, "+b+a-b-a");
}

TEST_F(StateMachineTest, TheMediatorRunsLateComersAndOutlastsAnException) {
  ExpectError("broken update");
  KestrelEventMediator mediator;
  Window a(_trace, 'a'), b(_trace, 'b');
  // While being updated, a registers b and then throws. The mediator must still update b in the
  // same pass and call OnUpdate after it, which gives "ab!".
  a.OnFrame = {this, [&] {
                 mediator.Register(&b);
                 throw Error("broken update");
               }};
  mediator.Register(&a);
  // Registering the same object again must not make it run twice in one update.
  mediator.Register(&a);
  mediator.OnUpdate.Add(Note<float>("!"));
  mediator.CustomUpdate(0);
  mediator.Dispose();
  mediator.CustomUpdate(0);
  EXPECT_EQ(_trace, "ab!");
}

TEST_F(StateMachineTest, SubscriptionsAndTheBottomStateStay) {
  EventSubscriber<EDoor> events;
  const auto note = Note("x");
  events.Subscribe(EDoor::Open, note);
  // The same delegate is subscribed twice but heard once. Invoke does nothing while events are
  // disabled, and the subscription is still there when they are enabled again.
  events.Subscribe(EDoor::Open, note);
  for (const bool enable : {false, true}) {
    events.SetEnable(enable);
    events.Invoke(EDoor::Open);
  }
  EXPECT_EQ(_trace, "x");

  BoolStateStack stack(false);
  stack.Push(true);
  // The first Pop removes true and returns the false beneath it. The second finds only the bottom
  // state, which must stay and be returned again.
  EXPECT_FALSE(stack.Pop() || stack.Pop());
}

}  // namespace
}  // namespace ringfall::core
