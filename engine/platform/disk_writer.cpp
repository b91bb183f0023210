#include "engine/platform/disk_writer.h"

#include <pthread.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace engine {

namespace {

// Delivers the writer's completions at the start of each frame of the
// engine it belongs to. When the application goes to the background (where
// it may be killed without notice), quits or shuts the engine down, it
// waits until everything queued is on disk.
class DiskCompletionPump : public System {
 public:
  explicit DiskCompletionPump(bool virtualTime) : virtualTime_(virtualTime) {}
  ~DiskCompletionPump() override { DiskWriter::Shared().Flush(); }

  void OnApplicationPause(bool paused) override {
    if (paused) DiskWriter::Shared().Flush();
  }
  void OnApplicationQuit() override { DiskWriter::Shared().Flush(); }

  void BeginFrame() override {
    DiskWriter& writer = DiskWriter::Shared();
    if (virtualTime_) writer.WaitUntilIdle();
    writer.DeliverCompletions();
  }

 private:
  bool virtualTime_;
};

void EnsureCompletionPump() {
  if (!Engine::HasCurrent() || Engine::Current().IsShuttingDown()) return;
  Engine& engine = Engine::Current();
  if (!engine.GetSystem<DiskCompletionPump>())
    engine.AddSystem(std::make_unique<DiskCompletionPump>(engine.settings().virtualTime));
}

// The process's writer, made on first use. At exit it drains its queue and
// stops its thread but stays usable, running later jobs at once, because
// other objects that outlive it (the preference store) may still write.
// A forked child has none of its parent's threads: it forgets the parent's
// writer (whose queue was drained before the fork) and makes its own when
// it needs one.
DiskWriter* g_shared = nullptr;

struct SharedOwner {
  ~SharedOwner() {
    if (g_shared) g_shared->Stop();
  }
};

void WaitBeforeFork() {
  if (g_shared) g_shared->WaitUntilIdle();
}
void ForgetInChild() { g_shared = nullptr; }

}  // namespace

DiskWriter& DiskWriter::Shared() {
  static SharedOwner owner;
  static const bool watchingForks = pthread_atfork(WaitBeforeFork, nullptr, ForgetInChild) == 0;
  (void)watchingForks;
  if (!g_shared) g_shared = new DiskWriter;
  return *g_shared;
}

DiskWriter::DiskWriter() : worker_([this] { Run(); }) {}

DiskWriter::~DiskWriter() { Stop(); }

void DiskWriter::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void DiskWriter::Post(Job job, Completion done) {
  EnsureCompletionPump();
  std::unique_lock lock(mutex_);
  if (stopping_) {  // no worker any more: run it here
    lock.unlock();
    std::string error = job();
    lock.lock();
    finished_.push_back({std::move(done), std::move(error)});
    return;
  }
  queue_.push_back({std::move(job), std::move(done)});
  lock.unlock();
  wake_.notify_one();
}

bool DiskWriter::ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string& error) {
  const std::filesystem::path temp = WriteTemporaryFile(path, bytes, error);
  if (temp.empty()) return false;
  MoveIntoPlace(temp, path);
  return true;
}

void DiskWriter::MoveIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& path) {
  Post([temp, path] {
    std::string error;
    CommitTemporaryFile(temp, path, error);
    return error;
  });
}

void DiskWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and every job has run
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    running_ = true;
    lock.unlock();
    std::string error = next.job();
    lock.lock();
    running_ = false;
    finished_.push_back({std::move(next.done), std::move(error)});
    if (queue_.empty()) idle_.notify_all();
  }
}

void DiskWriter::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !running_; });
}

void DiskWriter::DeliverCompletions() {
  {
    std::lock_guard lock(mutex_);
    for (Finished& item : finished_) delivering_.push_back(std::move(item));
    finished_.clear();
  }
  // A completion may deliver again (through Flush): the nested call goes on
  // from the front of the same line, so the order holds.
  while (!delivering_.empty()) {
    Finished item = std::move(delivering_.front());
    delivering_.pop_front();
    if (item.done) item.done(item.error);
    else if (!item.error.empty()) LogError(item.error);
  }
}

void DiskWriter::Flush() {
  // Completions may queue more work (a saved file's completion records a
  // setting); go on until nothing is left.
  do {
    WaitUntilIdle();
    DeliverCompletions();
  } while (PendingJobs() > 0 || HasUndelivered());
}

bool DiskWriter::HasUndelivered() const {
  std::lock_guard lock(mutex_);
  return !finished_.empty();
}

size_t DiskWriter::PendingJobs() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + (running_ ? 1 : 0);
}

}  // namespace engine
