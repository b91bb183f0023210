#pragma once
// Pairs of scene things (colliders, bodies) that touch, followed from one
// physics step to the next and turned into began / ended lists. Each step
// the world reports every pair that touches (Touch), then EndStep says
// which pairs are new and which are gone. Pairs are held by Ref, keyed by
// instance id (never reused), so a pair whose member was destroyed simply
// ends, and the caller skips the dead member.
//
// Orders are deterministic: began pairs in the order of their first Touch,
// ended pairs in the order they began.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

template <class T>
class PairTracker {
 public:
  struct Pair {
    Ref<T> a, b;  // in the order of the first Touch
  };

  // Records that `a` and `b` touch in this step (either order, repeats allowed).
  void Touch(T& a, T& b) {
    const Key key = KeyOf(a, b);
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added)
      entries_.push_back(Entry{.key = key, .pair = {Ref<T>(&a), Ref<T>(&b)}, .touchedNow = true, .isNew = true});
    else entries_[it->second].touchedNow = true;
  }

  // Whether `a` and `b` touched in the previous step.
  bool Touched(const T& a, const T& b) const {
    auto it = index_.find(KeyOf(a, b));
    return it != index_.end() && !entries_[it->second].isNew;
  }

  // Closes the step: `began` receives the pairs touched now but not in the
  // previous step, `ended` those of the previous step not touched now.
  void EndStep(std::vector<Pair>& began, std::vector<Pair>& ended) {
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (Entry& e : entries_) {
      if (!e.touchedNow) {
        ended.push_back(e.pair);
        continue;
      }
      if (e.isNew) began.push_back(e.pair);
      kept.push_back(Entry{.key = e.key, .pair = e.pair, .touchedNow = false, .isNew = false});
    }
    entries_.swap(kept);
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key, i);
  }

  size_t size() const { return entries_.size(); }

 private:
  struct Key {
    uint64_t low, high;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<uint64_t>()(k.low * 0x9E3779B97F4A7C15ull ^ k.high); }
  };
  struct Entry {
    Key key;
    Pair pair;
    bool touchedNow;
    bool isNew;
  };
  static Key KeyOf(const T& a, const T& b) {
    const uint64_t x = a.InstanceId(), y = b.InstanceId();
    return x < y ? Key{x, y} : Key{y, x};
  }

  std::vector<Entry> entries_;  // pairs of the previous step first, then new ones
  std::unordered_map<Key, size_t, KeyHash> index_;
};

}  // namespace engine
