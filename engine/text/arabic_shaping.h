#pragma once
// Arabic text prepared for a renderer that neither shapes nor reorders.
#include <string>
#include <string_view>

namespace engine {

// Replaces each Arabic letter of `utf8` by its contextual presentation form
// (isolated, initial, medial or final; lam-alef as one ligature) and puts
// every line into display order, right to left as a paragraph, with runs of
// Latin letters and digits kept left to right and brackets mirrored. Lines
// (separated by line feeds) keep their order. Text without Arabic or other
// right-to-left letters comes back in its own order, but still reads as a
// right-to-left paragraph ("1 + 2" stays; "abc !" becomes "! abc").
// Lay the result out with TextDirection::Visual.
std::string ShapeArabicForDisplay(std::string_view utf8);

}  // namespace engine
