#include "kinds.h"

#include <algorithm>
#include <cassert>

namespace nrbftool {
namespace {

// Built on first use: registrations run during static initialisation, in an
// order across files that C++ leaves open.
std::vector<Kind>& Table() {
  static std::vector<Kind> table;
  return table;
}

}  // namespace

KindRegistration::KindRegistration(const Kind& kind) {
  assert(!FindKind(kind.name) && "two kinds with one name");
  Table().push_back(kind);
}

const Kind* FindKind(std::string_view name) {
  for (const Kind& kind : Table())
    if (kind.name == name) return &kind;
  return nullptr;
}

std::vector<Kind> AllKinds() {
  std::vector<Kind> kinds = Table();
  std::sort(kinds.begin(), kinds.end(), [](const Kind& a, const Kind& b) { return a.name < b.name; });
  return kinds;
}

}  // namespace nrbftool
