/*
 * Runs coroutines in steps driven by the frame loop. Start wraps a Task in a record and resumes it
 * up to its first wait; the wait is stored in that record, and Run resumes the record's leaf once
 * WaitIsOver agrees. Awaiting a child task moves the leaf down to it, and the child's end moves it
 * back to the parent. Stopping a task only marks its record; Sweep then destroys the coroutine and
 * drops the record.
 */
#include "engine/core/task.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

// Comparisons of time allow for rounding so that a wait of exactly N frames'
// worth of seconds ends on that frame.
static constexpr double kTimeEpsilon = 1e-7;

Task& Task::operator=(Task&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, nullptr);
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // The leaf must point at the parent before it runs on, or the parent's next wait would end by
    // resuming the finished child.
    if (p.record) p.record->leaf = p.continuation;
    return p.continuation;  // the parent goes on at once
  }
  // No parent means the root has ended; the no-op coroutine returns control to Resume.
  if (p.record) p.record->done = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle parent) noexcept {
  TaskRecord* record = parent.promise().record;
  // The child shares the parent's record, so a wait at any depth suspends the whole chain.
  child.promise().record = record;
  child.promise().continuation = parent;
  if (record) record->leaf = child;
  return child;  // start the child now
}

// Rethrows the child's exception inside the parent, which can catch it or fail in turn.
void Task::Awaiter::await_resume() {
  // The child frame is owned by the Task object held in the parent's
  // co_await expression, so it is destroyed when the parent moves on.
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

bool TaskHandle::IsRunning() const {
  auto r = record_.lock();
  return r && !r->done && !r->stopped;
}

void WaitAwaiter::await_suspend(Task::Handle h) noexcept {
  TaskRecord* record = h.promise().record;
  if (!record) return;
  const TimeState& t = Engine::Current().time();
  record->wait = wait;
  // Set after the copy above, which would overwrite it.
  record->wait.frame = t.frameCount;
  // Until now the deadline held a duration: 0.5 seconds asked for at time 2.0 becomes 2.5.
  if (wait.kind == TaskWait::Kind::ScaledTime) record->wait.deadline = t.time + wait.deadline;
  if (wait.kind == TaskWait::Kind::RealTime) record->wait.deadline = t.unscaledTime + wait.deadline;
}

static WaitAwaiter MakeWait(TaskWait::Kind kind, double seconds = 0, std::function<bool()> until = {}) {
  WaitAwaiter a;
  a.wait.kind = kind;
  a.wait.deadline = seconds;
  a.wait.until = std::move(until);
  return a;
}

WaitAwaiter NextFrame() { return MakeWait(TaskWait::Kind::NextFrame); }
WaitAwaiter EndOfFrame() { return MakeWait(TaskWait::Kind::EndOfFrame); }
WaitAwaiter WaitForSeconds(float s) { return MakeWait(TaskWait::Kind::ScaledTime, s); }
WaitAwaiter WaitForSecondsRealtime(float s) { return MakeWait(TaskWait::Kind::RealTime, s); }
WaitAwaiter WaitUntil(std::function<bool()> c) { return MakeWait(TaskWait::Kind::Until, 0, std::move(c)); }
WaitAwaiter WaitWhile(std::function<bool()> c) {
  return MakeWait(TaskWait::Kind::Until, 0, [c = std::move(c)] { return !c(); });
}

TaskScheduler::~TaskScheduler() { Clear(); }

void TaskScheduler::Clear() {
  for (auto& r : tasks_) {
    // Handles locked elsewhere may outlive the list, so the record itself must say it has stopped.
    r->stopped = true;
    if (r->root) r->root.destroy();
    r->root = nullptr;
  }
  tasks_.clear();
}

TaskHandle TaskScheduler::Start(Task task, Component* owner) {
  auto record = std::make_shared<TaskRecord>();
  record->root = task.Release();
  if (!record->root) return {};
  // The promise keeps a raw pointer; the record stays at this address while `tasks_` shares
  // ownership of it.
  record->root.promise().record = record.get();
  record->leaf = record->root;
  record->owner = owner;
  // Listed before its first step, so that StopOwner called from within that step finds it.
  tasks_.push_back(record);
  Resume(record);  // runs until its first wait
  return TaskHandle(record);
}

void TaskScheduler::Stop(const TaskHandle& handle) {
  if (auto r = handle.Lock()) r->stopped = true;
  // A coroutine must not be destroyed while it executes. A task that stops itself therefore runs
  // on to its next suspension, and a later Sweep removes it.
  if (!std::any_of(tasks_.begin(), tasks_.end(), [](auto& r) { return r->running; })) Sweep();
}

void TaskScheduler::StopOwner(const Component* owner) {
  for (auto& r : tasks_)
    if (r->owner == owner) r->stopped = true;
  if (!std::any_of(tasks_.begin(), tasks_.end(), [](auto& r) { return r->running; })) Sweep();
}

void TaskScheduler::Resume(const std::shared_ptr<TaskRecord>& record) {
  // Cleared before resuming, because the resumed code stores its next wait here.
  record->wait = {};
  record->running = true;
  record->leaf.resume();
  record->running = false;
  if (record->done) {
    // A child's exception arrives here only if no awaiting parent caught it.
    if (auto error = record->root.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        LogError(std::string("task ended by an exception: ") + e.what());
      } catch (...) {
        LogError("task ended by an unknown exception");
      }
    }
  }
}

static bool WaitIsOver(const TaskWait& w, const TimeState& t, bool endOfFrame) {
  if (w.kind == TaskWait::Kind::EndOfFrame) return endOfFrame;
  // A wait begun on frame 10 resumes on frame 11 at the earliest, even for zero seconds.
  // End-of-frame waits are decided above and may finish on the frame they began.
  if (endOfFrame || t.frameCount <= w.frame) return false;
  switch (w.kind) {
    case TaskWait::Kind::NextFrame: return true;
    case TaskWait::Kind::ScaledTime: return t.time + kTimeEpsilon >= w.deadline;
    case TaskWait::Kind::RealTime: return t.unscaledTime + kTimeEpsilon >= w.deadline;
    case TaskWait::Kind::Until: return !w.until || w.until();
    default: return false;
  }
}

void TaskScheduler::Run(bool endOfFrame) {
  const TimeState& t = Engine::Current().time();
  // Tasks started during this pass are resumed from the next pass on.
  const size_t count = tasks_.size();
  // The second bound matters because a wait condition may itself stop tasks and so shorten the
  // list.
  for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
    // A shared copy, since a resumed task can start others and make the vector reallocate.
    std::shared_ptr<TaskRecord> r = tasks_[i];
    if (r->stopped || r->done) continue;
    if (WaitIsOver(r->wait, t, endOfFrame)) Resume(r);
  }
  Sweep();
}

void TaskScheduler::RunFrameTasks() { Run(false); }
void TaskScheduler::RunEndOfFrameTasks() { Run(true); }

void TaskScheduler::Sweep() {
  std::erase_if(tasks_, [](const std::shared_ptr<TaskRecord>& r) {
    if (!r->stopped && !r->done) return false;
    // Destroying the root frame also destroys the Task objects held in it, and with them any
    // awaited children.
    if (r->root) r->root.destroy();
    r->root = nullptr;
    r->done = true;
    return true;
  });
}

}  // namespace engine
