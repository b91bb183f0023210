/*
 * Implements callback lists by copy-on-write: writers replace the whole list, and a dispatch walks
 * the list it loaded, so a callback removed meanwhile may still run once.
 */
#include "ui/EventListener.h"

CallbackList::Id CallbackList::add(Callback callback) {
  const Id id = nextId_++;
  std::shared_ptr<const List> old = list_.load();
  std::shared_ptr<const List> next;
  do {
    // After a failed exchange `old` holds the current list, so the copy is made afresh and no
    // concurrent change is lost.
    auto copy = std::make_shared<List>(*old);
    copy->push_back({id, callback});
    next = std::move(copy);
  } while (!list_.compare_exchange_weak(old, next));
  return id;
}

void CallbackList::remove(Id id) {
  std::shared_ptr<const List> old = list_.load();
  std::shared_ptr<const List> next;
  do {
    auto copy = std::make_shared<List>(*old);
    std::erase_if(*copy, [id](const Entry& e) { return e.id == id; });
    next = std::move(copy);
  } while (!list_.compare_exchange_weak(old, next));
}

void CallbackList::Dispatch() const {
  const std::shared_ptr<const List> list = list_.load();
  for (const Entry& e : *list) e.callback();
}
