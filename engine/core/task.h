#pragma once
// Step-wise tasks as C++20 coroutines. A task is written as straight-line
// code that waits with co_await:
//
//   engine::Task Blink(Ref<GameObject> go) {
//     for (int i = 0; i < 3; ++i) {
//       co_await engine::WaitForSeconds(0.5f);
//       if (!go) co_return;          // re-check references after each wait
//       go->SetActive(!go->activeSelf());
//     }
//   }
//   StartTask(Blink(gameObject()));
//
// A task belongs to the component that started it (Component::StartTask)
// and dies with it. Awaiting another Task runs it to its end as a step of
// this one. Waits resume after the per-frame hooks, except EndOfFrame, which
// resumes after rendering.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct TaskRecord;

class Task {
 public:
  struct promise_type {
    TaskRecord* record = nullptr;          // the running chain this frame belongs to
    std::coroutine_handle<> continuation;  // the awaiting parent, if any
    std::exception_ptr error;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Task& operator=(Task&& o) noexcept;
  Task(const Task&) = delete;
  ~Task();

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, nullptr); }

  // Awaiting a task runs it as a step of the awaiting task.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };
  Awaiter operator co_await() && { return Awaiter{handle_}; }

 private:
  Handle handle_;
};

// What a suspended task waits for.
struct TaskWait {
  enum class Kind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Until };
  Kind kind = Kind::None;
  double deadline = 0;          // for ScaledTime / RealTime
  std::function<bool()> until;  // for Until: resume once it returns true
  long long frame = 0;          // the frame the wait began; never resumes on it
};

// Shared state of a running task; handles refer to it weakly.
struct TaskRecord {
  Task::Handle root;             // owns the whole coroutine chain
  std::coroutine_handle<> leaf;  // the innermost coroutine, resumed next
  TaskWait wait;
  Component* owner = nullptr;
  bool stopped = false;
  bool running = false;
  bool done = false;
};

// Refers to a started task; empty once the task ends or is stopped.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<TaskRecord> r) : record_(std::move(r)) {}
  bool IsRunning() const;
  std::shared_ptr<TaskRecord> Lock() const { return record_.lock(); }

 private:
  std::weak_ptr<TaskRecord> record_;
};

// --- awaitables ---
struct WaitAwaiter {
  TaskWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) noexcept;
  void await_resume() const noexcept {}
};
// Resumes on the next frame.
WaitAwaiter NextFrame();
// Resumes after this frame has been rendered.
WaitAwaiter EndOfFrame();
// Resumes once `seconds` of scaled time have passed (at least one frame).
WaitAwaiter WaitForSeconds(float seconds);
// Resumes once `seconds` of unscaled time have passed (at least one frame).
WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes on the first later frame on which `condition` returns true.
WaitAwaiter WaitUntil(std::function<bool()> condition);
// Resumes on the first later frame on which `condition` returns false.
WaitAwaiter WaitWhile(std::function<bool()> condition);

// Runs the tasks of an engine. Owned by Engine; game code uses
// Component::StartTask.
class TaskScheduler {
 public:
  ~TaskScheduler();
  TaskHandle Start(Task task, Component* owner);
  void Stop(const TaskHandle& handle);
  // Stops every task of the owner (the owner is being disabled or destroyed).
  void StopOwner(const Component* owner);
  // Resumes every task whose wait is over, except end-of-frame waits.
  void RunFrameTasks();
  // Resumes tasks waiting for the end of the frame.
  void RunEndOfFrameTasks();
  size_t Count() const { return tasks_.size(); }
  void Clear();

 private:
  void Resume(const std::shared_ptr<TaskRecord>& record);
  void Run(bool endOfFrame);
  void Sweep();
  std::vector<std::shared_ptr<TaskRecord>> tasks_;
};

}  // namespace engine
