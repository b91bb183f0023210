#pragma once
// A component that records the hooks it receives, shared by the core tests.
#include <string>
#include <vector>

#include "engine/core/engine.h"

struct HookLog {
  std::vector<std::string> lines;
  void Add(const std::string& who, const char* hook) { lines.push_back(who + "." + hook); }
  // Lines since the last Take, cleared.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Recorder : public engine::Component {
 public:
  static inline HookLog* log = nullptr;
  int updates = 0;
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override { ++updates; }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

 private:
  void Add(const char* hook) {
    if (log) log->Add(name(), hook);
  }
};
