/*
 * Keeps the callbacks in an immutable list that writers copy, edit and swap in, while Invoke and
 * Count work on whichever list they load.
 */
#include "ui/AtomicCallbackList.h"

#include <algorithm>

template <class Change>
void AtomicCallbackList::Update(Change change) {
  std::shared_ptr<const List> current = entries_.load();
  std::shared_ptr<const List> next;
  // A failed exchange loads the newer list into `current`, and `change` runs again on that. It
  // must therefore be repeatable: Add has to copy the callback, not move it.
  do {
    next = std::make_shared<const List>(change(*current));
  } while (!entries_.compare_exchange_weak(current, next));
}

AtomicCallbackList::Id AtomicCallbackList::Add(Callback callback) {
  const Id id = ++lastId_;
  Update([&](const List& list) {
    List next = list;
    next.push_back({id, callback});
    return next;
  });
  return id;
}

void AtomicCallbackList::Remove(Id id) {
  Update([id](const List& list) {
    List next = list;
    std::erase_if(next, [id](const Entry& e) { return e.id == id; });
    return next;
  });
}

void AtomicCallbackList::Invoke() const {
  const std::shared_ptr<const List> list = entries_.load();
  for (const Entry& e : *list) e.callback();
}

size_t AtomicCallbackList::Count() const { return entries_.load()->size(); }
