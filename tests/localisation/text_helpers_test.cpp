/*
 * Table-driven checks of the localisation helpers that need neither an engine nor a loaded
 * language: locale mapping, placeholder filling, number formatting, upper-casing and default font
 * sizes. Each row's input is added to the failure message, so a failing row can be told from the
 * others.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localisation/LanguageInfo.h"
#include "localisation/SystemLanguage.h"
#include "localisation/TextFormat.h"
#include "localisation/UpperCase.h"

namespace {

// The whole language part must match, not just its first letters: "arn-CL" gives EN although it
// starts with "ar". Case is ignored, both '-' and '_' end the language part, and an empty or
// unsupported locale gives EN.
TEST(SystemLanguage, DeviceLocalesMapToTheGameCodes) {
  const struct {
    const char* locale;
    const char* code;
  } cases[] = {
      {"ar-EG", "AR"},       {"ar", "AR"},     {"zh-Hans-CN", "ZH"}, {"zh-Hant-TW", "ZH"}, {"zh-TW", "ZH"},
      {"zh_HK.UTF-8", "ZH"}, {"fr-CA", "FR"},  {"de-AT", "DE"},      {"ja-JP", "JA"},      {"ko-KR", "KO"},
      {"pt-BR", "PT"},       {"pt_PT", "PT"},  {"ru-RU", "RU"},      {"es-MX", "ES"},      {"vi-VN", "VI"},
      {"en-GB", "EN"},       {"it-IT", "EN"},  {"tr-TR", "EN"},      {"", "EN"},           {"DE-de", "DE"},
      {"zu-ZA", "EN"},       {"arn-CL", "EN"},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageCodeForLocale(c.locale), c.code) << c.locale;
}

// Doubled braces stand for single literal ones, so "{{0}}" gives "{0}" and not "5". An index
// without an argument, a format such as {0:00} and unfinished braces are left as written.
TEST(TextFormat, PlaceholdersTakeTheirArguments) {
  const std::vector<std::string> args = {"5", "an apple"};
  const struct {
    const char* pattern;
    const char* expected;
  } cases[] = {
      {"LEVEL {0}", "LEVEL 5"},
      {"{1}? Is it {1}? {0}!", "an apple? Is it an apple? 5!"},
      {"{{0}} is {0}", "{0} is 5"},
      {"{2} has no argument", "{2} has no argument"},
      {"AI_TEXT_{0:00}", "AI_TEXT_{0:00}"},
      {"{x} {} { {0", "{x} {} { {0"},
      {"no placeholders", "no placeholders"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatText(c.pattern, args), c.expected) << c.pattern;
}

// 1234567 must not turn into exponent form, and 0.1f must not show the digits of its rounding
// error.
TEST(TextFormat, NumbersUseTheirShortestForm) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{1.0f, "1"}, {2.5f, "2.5"}, {0.1f, "0.1"}, {-3.0f, "-3"}, {1234567.0f, "1234567"}, {0.0f, "0"}};
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

// Letters outside ASCII take several bytes in UTF-8, so converting byte by byte would miss them.
// Scripts without case, such as Arabic, pass through unchanged.
TEST(UpperCase, EveryScriptIsUpperCased) {
  const struct {
    const char* text;
    const char* language;
    const char* upper;
  } cases[] = {
      {"settings", "EN", "SETTINGS"},
      {"Straße", "DE", "STRASSE"},
      {"musique à écouter", "FR", "MUSIQUE À ÉCOUTER"},
      {"музыка", "RU", "МУЗЫКА"},
      {"âm thanh", "VI", "ÂM THANH"},
      {"音楽 ok", "JA", "音楽 OK"},
      {"الإعدادات", "AR", "الإعدادات"},
      {"", "EN", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUpperCase(c.text, c.language), c.upper) << c.text;
}

// 99 is no size class; it checks that an unknown value falls back to 50, the same as MEDIUM.
TEST(LanguageInfo, SizeClassesHaveTheirDefaultSizes) {
  const LanguageInfo info;
  const struct {
    FONT_SIZE size;
    int pixels;
  } cases[] = {{FONT_SIZE::SUPER_LARGE, 105}, {FONT_SIZE::VERY_LARGE, 85}, {FONT_SIZE::LARGE, 70},
               {FONT_SIZE::MEDIUM_LARGE, 60}, {FONT_SIZE::MEDIUM, 50},     {FONT_SIZE::MEDIUM_SMALL, 45},
               {FONT_SIZE::SMALL, 40},        {FONT_SIZE::VERY_SMALL, 35}, {static_cast<FONT_SIZE>(99), 50}};
  for (const auto& c : cases) EXPECT_EQ(info.GetSize(c.size), c.pixels) << static_cast<int>(c.size);
}

}  // namespace
