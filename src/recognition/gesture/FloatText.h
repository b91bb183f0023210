#pragma once
// Float <-> text in the one fixed notation of the template files, independent
// of the process locale: "." as decimal separator, general notation with up
// to seven significant digits (exponent form for very small or large values).
#include <string>
#include <string_view>

namespace Lumetta {

// Shortest general form with at most seven significant digits: 1.5, -0.25,
// 1234567, 1.234568e+08, 1e-05.
std::string FormatFloat(float value);

// Reads a decimal number: optional surrounding white space, an optional
// sign, digits with an optional "." and an optional exponent. Anything else
// (empty text, other characters, "inf", "nan", out of float range) reads as 0.
float ParseFloat(std::string_view text);

}  // namespace Lumetta
