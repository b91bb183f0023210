#pragma once
// The fonts UI text labels use, by name. A label's `font` picks the first
// font of its chain; every other registered font follows as a fallback, in
// registration order, so any script shows with some font.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/font_chain.h"
#include "engine/text/font_package.h"

namespace engine {

class UiFonts {
 public:
  static UiFonts& Get();
  // Finds every "<dir>/*.fontpack" and returns how many there are. They are
  // read, and their fonts registered by name, when a font is first asked
  // for: runs that draw no text never read them.
  int LoadPackages(const std::string& dir);
  void Register(const std::string& name, std::shared_ptr<Font> font);
  // The chain for a label's font name (unknown or empty names start with
  // the first registered font). Empty when no font is registered.
  const FontChain& ChainFor(const std::string& name);
  bool empty() {
    LoadPendingPackages();
    return order_.empty();
  }
  void Clear();

 private:
  void LoadPendingPackages();

  std::vector<std::string> pendingPackages_;  // in registration order
  std::vector<std::pair<std::string, std::shared_ptr<Font>>> order_;
  std::map<std::string, FontChain> chains_;
  FontChain empty_;
};

}  // namespace engine
