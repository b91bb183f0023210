#pragma once
// Durable writes away from the frame. Flushing to storage (fsync, a database
// commit) can take tens of milliseconds on a phone's flash; one worker thread
// does it instead, running disk jobs strictly in the order they were queued,
// so a later write never overtakes an earlier one and a frame never waits.
//
// Each job may have a completion that runs on the main thread, in queue
// order, when completions are delivered: at the start of every frame of the
// current engine (on the virtual clock the frame first waits for the queue
// to drain, so headless runs see each completion at the same frame every
// time), and by Flush(). A failed job without a completion has its error
// logged on the main thread. Going to the background or quitting waits
// until everything queued is on disk.
//
// Files are replaced in the two steps of atomic_file.h: the bytes are
// written at once (so the caller learns of a missing folder or a full disk),
// and the flush and rename over the old file are queued.
//
//   std::string error;
//   if (!DiskWriter::Shared().ReplaceFile(path, bytes, error)) ...  // nothing changed
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class DiskWriter {
 public:
  // Runs on the worker thread; returns "" on success, else what went wrong.
  using Job = std::function<std::string()>;
  // Runs on the main thread with the job's result ("" on success).
  using Completion = std::function<void(const std::string& error)>;

  // The writer of the process. Queueing from the current engine's main
  // thread also sets up delivery of completions at each frame start. A
  // fork waits for the queue to drain; the child gets a writer of its own.
  static DiskWriter& Shared();

  DiskWriter();
  // Stop(); completions not yet delivered are dropped (an engine delivers
  // them when it shuts down).
  ~DiskWriter();
  DiskWriter(const DiskWriter&) = delete;
  DiskWriter& operator=(const DiskWriter&) = delete;

  // Queues `job`; `done` runs on the main thread after it. Main thread only.
  void Post(Job job, Completion done = {});
  // Writes `bytes` to a temporary file beside `path` now and queues its move
  // over `path`. False with `error` set when the bytes cannot be written; a
  // later failure (flush, rename) is logged and keeps the old file.
  bool ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string& error);
  // Queues the move of a written temporary file over `path` (step 2).
  void MoveIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& path);

  // Blocks until every job queued so far has run (a reader that must see
  // earlier writes calls this first). Delivers nothing.
  void WaitUntilIdle();
  // Runs the completions of finished jobs, in queue order, on the caller's
  // thread (the main thread). Safe to call from inside a completion.
  void DeliverCompletions();
  // WaitUntilIdle, then DeliverCompletions, until no job is left (also
  // those that completions queued).
  void Flush();

  // Jobs queued and not yet run.
  size_t PendingJobs() const;

  // Runs every queued job, then stops the thread; from then on jobs run
  // at once on the caller's thread.
  void Stop();

 private:
  struct Queued {
    Job job;
    Completion done;
  };
  struct Finished {
    Completion done;
    std::string error;
  };

  void Run();
  bool HasUndelivered() const;

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Queued> queue_;
  std::vector<Finished> finished_;
  std::deque<Finished> delivering_;  // main thread only
  bool running_ = false;             // a job is being run by the worker
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
