#pragma once
// Touch and key state, polled by game code. Raw events (from the window's
// mouse as touch 0, or from a script in headless runs) are queued and take
// effect at the start of the next frame, so a frame sees one consistent
// state. A burst of a finger's events is spread over frames: press, then its
// moves (added up), then its release, each seen in a frame of its own.
// Positions are screen pixels with the origin at the bottom left.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};       // pixels
  Vec2 deltaPosition{0, 0};  // pixels moved since the last frame
  TouchPhase phase = TouchPhase::Began;
};

struct RawTouchEvent {
  enum class Kind { Down, Move, Up } kind;
  int fingerId = 0;
  Vec2 position{0, 0};
};

class Input final : public System {
 public:
  // The input system of the current engine (made at set-up, else throws).
  static Input& Get();

  // --- queue raw events (window or script) ---
  void QueueTouch(const RawTouchEvent& e) { queued_.push_back(e); }
  void QueueKey(const std::string& key, bool down) { queuedKeys_.push_back({key, down}); }
  // Typed text (UTF-8), as the keyboard's layout and shift make it.
  void QueueText(const std::string& text) { queuedText_ += text; }
  // Screen size in pixels, for code that scales by it.
  void SetScreenSize(int width, int height) { screenWidth_ = width, screenHeight_ = height; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  // --- touches this frame ---
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(index); }
  const std::vector<Touch>& touches() const { return touches_; }
  // Mouse-style queries on touch 0: held, pressed this frame, released this frame.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vec2 mousePosition() const { return mousePosition_; }

  // --- keys by name ("space", "backquote", "escape", "return", "a" ...) ---
  bool GetKey(const std::string& key) const;
  bool GetKeyDown(const std::string& key) const;
  bool GetKeyUp(const std::string& key) const;
  // The text typed since the last frame (empty when none).
  const std::string& inputString() const { return inputString_; }

  void BeginFrame() override;

 private:
  struct KeyEvent {
    std::string key;
    bool down;
  };
  void ApplyTouch(const RawTouchEvent& e);

  std::vector<RawTouchEvent> queued_;
  std::vector<KeyEvent> queuedKeys_;
  std::string queuedText_, inputString_;
  std::vector<Touch> touches_;
  Vec2 mousePosition_{0, 0};
  std::vector<std::string> held_, pressed_, released_;
  int screenWidth_ = 720, screenHeight_ = 1280;
};

}  // namespace engine
