#pragma once
// Filling the placeholders of localised texts ("LEVEL {0}", "Is it {0}?").
#include <span>
#include <string>
#include <string_view>

// Replaces each "{N}" by args[N]; "{{" and "}}" stand for single braces. A
// placeholder with no such argument, or with a format ("{0:00}"), is kept
// as written, so a faulty translation shows rather than breaks.
std::string FormatText(std::string_view pattern, std::span<const std::string> args);
// A number as texts show it: the shortest form that reads back the same
// (1 -> "1", 2.5 -> "2.5", 0.1 -> "0.1").
std::string FormatNumber(float value);
