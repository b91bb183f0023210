#pragma once
// A list of argument-less callbacks that may be added to and removed from on
// any thread: every change builds a new list and swaps it in with a
// compare-and-swap loop, so a dispatch that is running keeps the list it
// read. Invoke runs on the thread that calls it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class AtomicCallbackList {
 public:
  using Callback = std::function<void()>;
  using Id = uint64_t;

  // Adds a callback; the id removes it again.
  Id Add(Callback callback);
  // Removes the callback with this id; nothing when there is none.
  void Remove(Id id);
  // Calls every callback in the order they were added, over the list as it
  // was when the call began.
  void Invoke() const;
  size_t Count() const;

 private:
  struct Entry {
    Id id;
    Callback callback;
  };
  using List = std::vector<Entry>;

  // Replaces the list by `change(list)` atomically, retrying on a race.
  template <class Change>
  void Update(Change change);

  std::atomic<std::shared_ptr<const List>> entries_{std::make_shared<const List>()};
  std::atomic<Id> lastId_{0};
};
