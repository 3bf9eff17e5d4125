#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "kestrel/support/handle.h"

namespace kestrel {

struct RoutineTask;

// A function that goes on in later frames. It does nothing until a component starts it.
//
//   Routine Door::OpenSoon(float delay) {
//     co_await Seconds(delay);
//     co_await Swing();      // another routine
//     co_await NextFrame();
//   }
//
// A routine that is a method of a Listener ends when that object is gone, and keeps it in memory
// during each step. Take arguments by value, and never write a routine as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    // g++ 12 passes the object only to a parameter of exactly this form.
    template <class Self, class... Args>
    promise_type(Self& self, Args&...) {
      if constexpr (std::derived_from<std::remove_cvref_t<Self>, Listener>) {
        Owner = self.GetLifeline();
      }
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    std::shared_ptr<Lifeline> Owner;
    RoutineTask* Task = nullptr;
    std::exception_ptr Failure;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine() {
    if (_frame) {
      _frame.destroy();
    }
  }

  bool await_ready() const noexcept { return false; }
  void await_suspend(Frame caller);
  void await_resume() const noexcept {}

 private:
  friend struct RoutineTask;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// Waits this much game time, and at least until the next frame.
class Seconds {
 public:
  explicit Seconds(float seconds) : _seconds(seconds) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Frame caller) const;
  void await_resume() const noexcept {}

 private:
  float _seconds;
};

inline Seconds NextFrame() {
  return Seconds(0);
}

// Names a started routine. Dropping it does not stop the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

  bool IsRunning() const;
  // Harmless when it has ended. A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RoutineTask> _task;
};

}  // namespace kestrel
