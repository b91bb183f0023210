#pragma once
// The sketch network's classes in output order, each with the target words a
// prediction of that class is accepted as.
#include <array>
#include <span>
#include <string_view>

class PredefinedCatalog {
 public:
  static constexpr int CLASS_COUNT = 340;

  // Entry i belongs to output i: comma-separated lower-case labels, the
  // class's own name first, then further accepted target words.
  std::span<const std::string_view> GetCatalogs() const;
  int CatalogsCount() const { return CLASS_COUNT; }

 private:
  static const std::array<std::string_view, CLASS_COUNT> catalogs;
};
