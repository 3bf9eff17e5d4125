/*
 * Runs each started routine as a task that holds a stack of coroutine frames, innermost last.
 * Start pushes the first frame and runs it at once; awaiting another routine pushes that one,
 * while awaiting Seconds only notes a frame and a time in the task. ResumeDue runs the tasks that
 * are due and then drops those that are over. Stopping a task marks it as over, and its frames are
 * freed only once none of them is executing.
 */
#include "kestrel/scene/routine_scheduler.h"

#include "kestrel/scene/time.h"
#include "kestrel/support/log.h"

namespace kestrel {

// A started routine with those it is waiting for. They never resume each other directly, which
// would grow the stack; this loop resumes whichever is innermost.
struct RoutineTask {
  void Push(Routine routine) {
    routine._frame.promise().Task = this;
    Stack.push_back(std::move(routine));
  }

  bool IsDue() const { return Time::Frame() > WaitFrame && Time::PreciseNow() >= WakeTime; }

  void Run() {
    IsStepping = true;
    while (!IsOver && StepInnermost()) {
      IsOver = IsOver || Stack.empty();
    }
    IsStepping = false;
    if (IsOver) {
      Stop();
    }
  }

  void Stop() {
    IsOver = true;
    while (!IsStepping && !Stack.empty()) {
      const Routine innermost = std::move(Stack.back());
      Stack.pop_back();
    }
  }

  // False when the routine has begun to wait for a later frame.
  bool StepInnermost() {
    const Routine::Frame frame = Stack.back()._frame;
    const auto& owner = frame.promise().Owner;
    const auto pin = owner ? owner->Pin() : nullptr;
    if (owner && !pin) {
      IsOver = true;
      return false;
    }
    frame.resume();
    if (!frame.done()) {
      // A new top means that this routine awaited another one, which must still run in this frame.
      return Stack.back()._frame != frame;
    }
    if (const auto failure = frame.promise().Failure) {
      IsOver = true;
      // The routines that await this one are not resumed but freed by Run, so they cannot catch
      // its failure.
      Guarded([&] { std::rethrow_exception(failure); });
    }
    Stack.pop_back();
    return true;
  }

  const Component* Host = nullptr;
  std::vector<Routine> Stack;
  std::uint64_t WaitFrame = 0;
  double WakeTime = 0;
  bool IsStepping = false;
  bool IsOver = false;
};

void Routine::await_suspend(Frame caller) {
  caller.promise().Task->Push(std::move(*this));
}

void Seconds::await_suspend(Routine::Frame caller) const {
  RoutineTask& task = *caller.promise().Task;
  task.WaitFrame = Time::Frame();
  // A negative length counts as 0. As IsDue wants a frame later than WaitFrame, Seconds(0) goes on
  // in the next frame.
  task.WakeTime = Time::PreciseNow() + (_seconds > 0 ? _seconds : 0);
}

bool RoutineHandle::IsRunning() const {
  const auto task = _task.lock();
  return task && !task->IsOver;
}

void RoutineHandle::Stop() const {
  if (const auto task = _task.lock()) {
    task->Stop();
  }
}

RoutineHandle RoutineScheduler::Start(const Component& host, Routine routine) {
  const auto task = _tasks.emplace_back(std::make_shared<RoutineTask>());
  task->Host = &host;
  task->Push(std::move(routine));
  task->Run();
  return RoutineHandle(task);
}

void RoutineScheduler::StopAllOf(const Component& host) {
  for (std::size_t i = 0; i < _tasks.size(); ++i) {
    if (_tasks[i]->Host == &host) {
      _tasks[i]->Stop();
    }
  }
}

void RoutineScheduler::StopAll() {
  for (std::size_t i = 0; i < _tasks.size(); ++i) {
    _tasks[i]->Stop();
  }
}

void RoutineScheduler::ResumeDue() {
  // Goes by index because a step may start routines and so grow the list.
  for (std::size_t i = 0; i < _tasks.size(); ++i) {
    if (!_tasks[i]->IsOver && _tasks[i]->IsDue()) {
      _tasks[i]->Run();
    }
  }
  std::erase_if(_tasks, [](const auto& task) { return task->IsOver; });
}

}  // namespace kestrel
