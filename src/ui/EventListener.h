#pragma once
// Two app-wide notifications as plain callback lists: the language has
// changed, and the reset button was pressed. Adding and removing replace
// the list atomically, so they are safe from any thread; dispatching reads
// the list once.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "appcore/Singleton.h"

class CallbackList {
 public:
  using Callback = std::function<void()>;
  using Id = uint64_t;
  Id add(Callback callback);
  void remove(Id id);
  void Dispatch() const;
  size_t size() const { return list_.load()->size(); }

 private:
  struct Entry {
    Id id;
    Callback callback;
  };
  using List = std::vector<Entry>;
  std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
  std::atomic<Id> nextId_{1};
};

class EventListener : public Lumetta::Utilities::SingletonComponent<EventListener> {
 public:
  CallbackList LanguageChangedEvents;
  CallbackList ResetButtonEvents;
  void DispatchLanguageChanged() const { LanguageChangedEvents.Dispatch(); }
  void DispatchResetButton() const { ResetButtonEvents.Dispatch(); }
};
