#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/required_system.h"

namespace engine {

Input& Input::Get() { return RequiredSystem<Input>("Input"); }

static bool Has(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

void Input::ApplyTouch(const RawTouchEvent& e) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
  if (e.kind == RawTouchEvent::Kind::Down) {
    if (it == touches_.end()) {
      touches_.push_back(Touch{e.fingerId, e.position, {0, 0}, TouchPhase::Began});
    } else {  // a press without a release: treat as a fresh press
      *it = Touch{e.fingerId, e.position, {0, 0}, TouchPhase::Began};
    }
  } else if (it != touches_.end() && it->phase != TouchPhase::Ended) {
    // Several moves in one frame add up; a press stays Began for its frame.
    it->deltaPosition += e.position - it->position;
    it->position = e.position;
    if (e.kind == RawTouchEvent::Kind::Up) it->phase = TouchPhase::Ended;
    else if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  }
  if (e.fingerId == 0) mousePosition_ = e.position;
}

void Input::BeginFrame() {
  // Touches that ended last frame are gone; the others start as stationary.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  // Each step of a finger gets a frame of its own, so that a burst of events
  // (a quick flick, or a whole stroke read at once) is seen as press, drag,
  // release: a press is seen where it happened (its moves and release wait
  // a frame), and moves are seen before their release (which waits a frame).
  // Moves within a frame add up. Once one event of a finger waits, the
  // finger's later ones wait behind it.
  std::vector<RawTouchEvent> later;
  std::vector<int> pressedNow, movedNow;
  auto has = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  for (const RawTouchEvent& e : queued_) {
    const bool waits = has(pressedNow, e.fingerId) ||
                       (e.kind == RawTouchEvent::Kind::Up && has(movedNow, e.fingerId)) ||
                       std::any_of(later.begin(), later.end(), [&](auto& l) { return l.fingerId == e.fingerId; });
    if (waits) {
      later.push_back(e);
      continue;
    }
    if (e.kind == RawTouchEvent::Kind::Down) pressedNow.push_back(e.fingerId);
    if (e.kind == RawTouchEvent::Kind::Move) movedNow.push_back(e.fingerId);
    ApplyTouch(e);
  }
  queued_ = std::move(later);

  pressed_.clear();
  released_.clear();
  for (const KeyEvent& k : queuedKeys_) {
    if (k.down && !Has(held_, k.key)) {
      held_.push_back(k.key);
      pressed_.push_back(k.key);
    } else if (!k.down && Has(held_, k.key)) {
      std::erase(held_, k.key);
      released_.push_back(k.key);
    }
  }
  queuedKeys_.clear();
  inputString_ = std::move(queuedText_);
  queuedText_.clear();
}

static const Touch* FindFinger(const std::vector<Touch>& touches, int id) {
  for (const Touch& t : touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

bool Input::GetMouseButton(int button) const {
  const Touch* t = FindFinger(touches_, button);
  return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) const {
  const Touch* t = FindFinger(touches_, button);
  return t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) const {
  const Touch* t = FindFinger(touches_, button);
  return t && t->phase == TouchPhase::Ended;
}

bool Input::GetKey(const std::string& key) const { return Has(held_, key); }
bool Input::GetKeyDown(const std::string& key) const { return Has(pressed_, key); }
bool Input::GetKeyUp(const std::string& key) const { return Has(released_, key); }

}  // namespace engine
