/*
 * Queues font packages by path, reads them when a font is first needed, and builds for each
 * requested name a chain that starts with the matching font and falls back on the others. Names
 * are matched without regard to case. Registering a font drops the cached chains, since they lack
 * the new fallback.
 */
#include "engine/ui/ui_fonts.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace engine {

UiFonts& UiFonts::Get() {
  static UiFonts fonts;
  return fonts;
}

static std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

int UiFonts::LoadPackages(const std::string& dir) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // A missing directory sets ec and gives an end iterator, so the loop is skipped and 0 comes
  // back.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".fontpack") files.push_back(entry.path());
  // Latin first: it is the default and every language's fallback.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    const bool al = a.stem() == "latin", bl = b.stem() == "latin";
    return al != bl ? al : a < b;
  });
  for (const auto& file : files) pendingPackages_.push_back(file.string());
  return static_cast<int>(files.size());
}

void UiFonts::LoadPendingPackages() {
  // Taken first: Register below comes back here.
  const std::vector<std::string> files = std::exchange(pendingPackages_, {});
  for (const std::string& file : files) {
    // Fonts stay valid after their package is closed.
    auto package = FontPackage::Load(file);
    if (!package) continue;
    for (const std::string& name : package->FontNames())
      if (auto font = package->FindFont(name)) Register(name, font);
  }
}

void UiFonts::Register(const std::string& name, std::shared_ptr<Font> font) {
  LoadPendingPackages();  // packages found earlier come first
  order_.emplace_back(Lower(name), std::move(font));
  // ChainFor returns references into this map, so a chain taken earlier must not be used after a
  // registration.
  chains_.clear();
}

const FontChain& UiFonts::ChainFor(const std::string& name) {
  LoadPendingPackages();
  if (order_.empty()) return empty_;
  const std::string key = Lower(name);
  if (auto it = chains_.find(key); it != chains_.end()) return it->second;
  FontChain chain;
  auto primary = std::find_if(order_.begin(), order_.end(), [&](const auto& f) { return f.first == key; });
  if (primary != order_.end()) chain.Add(primary->second);
  // Compares the fonts, not the names: of two fonts registered under one name, the first is the
  // primary and the second stays as a fallback. An unknown name takes them all in order.
  for (const auto& [n, font] : order_)
    if (primary == order_.end() || font != primary->second) chain.Add(font);
  return chains_[key] = std::move(chain);
}

void UiFonts::Clear() {
  pendingPackages_.clear();
  order_.clear();
  chains_.clear();
}

}  // namespace engine
