// Every text id the game uses exists in all eleven language files.
//
// Where ids come from:
//   - the code (src/): literals passed to GetTextWithID, literals assigned
//     to String_ID, and every literal that is a whole "UI_..." id; a literal
//     that GetTextWithID gets joined with more ("ENDING_PHRASE_" + n) is an
//     id prefix and stands for the pattern of that prefix;
//   - id patterns in the code: literals made of upper-case letters, digits,
//     '_' and numbered placeholders ("END_{0}", "AI_TEXT_{0:00}", "{0}_{1}"); each
//     must be one this check knows how to expand (below), so that a new
//     pattern cannot slip past it;
//   - the content (content/**/*.json): "String_ID" values, and "itemName"
//     values (the sketch game's targets, shown as "ITEM_" + the word);
//   - the fixed lists: the text ids the game's screens name, the 68
//     congratulation phrases, the 18 guesses and 2 bingo texts, "ITEM_" of
//     each class of the sketch catalogue, and for each level of the default
//     level list its hint (the name in upper case) and end text ("END_" +
//     the name), and for quiz levels their answers (_A, _B and _C or _D).
// And every file holds the same ids as the English one, with the same
// placeholders, no empty texts and no broken lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "localisation/LanguageFile.h"
#include "recognition/sketch/PredefinedCatalog.h"

namespace {

namespace fs = std::filesystem;
const fs::path SOURCE = DG_SOURCE_DIR;
const char* const CODES[] = {"EN", "JA", "KO", "ZH", "RU", "AR", "ES", "FR", "DE", "PT", "VI"};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// "cup of coffee" -> "ITEM_CUP_OF_COFFEE"; only the part before a comma.
std::string ItemId(const std::string& word) {
  std::string id = "ITEM_" + Upper(word.substr(0, word.find(',')));
  std::replace(id.begin(), id.end(), ' ', '_');
  return id;
}

std::vector<std::string> DefaultLevels() {
  const auto config = nlohmann::json::parse(ReadFile(SOURCE / "content" / "Config" / "data.json"));
  return config.at("levelsData").get<std::vector<std::string>>();
}

bool IsQuizLevel(const std::string& level) { return level.rfind("MCGesture_", 0) == 0; }

// The ids a code pattern stands for.
std::set<std::string> ExpandPattern(const std::string& pattern) {
  std::set<std::string> ids;
  auto numbered = [&](const std::string& prefix, int count, bool twoDigits) {
    for (int i = 1; i <= count; ++i) {
      const std::string n = std::to_string(i);
      ids.insert(prefix + (twoDigits && i < 10 ? "0" + n : n));
    }
  };
  if (pattern == "ENDING_PHRASE_{0}") numbered("ENDING_PHRASE_", 68, false);
  else if (pattern == "AI_TEXT_{0:00}") numbered("AI_TEXT_", 18, true);
  else if (pattern == "AI_TEXT_BINGO_{0:00}") numbered("AI_TEXT_BINGO_", 2, true);
  else if (pattern == "ITEM_{0}")
    for (std::string_view entry : PredefinedCatalog().GetCatalogs()) ids.insert(ItemId(std::string(entry)));
  else if (pattern == "END_{0}")
    for (const std::string& level : DefaultLevels()) ids.insert("END_" + Upper(level));
  else if (pattern == "{0}_{1}")
    for (const std::string& level : DefaultLevels())
      if (IsQuizLevel(level)) ids.insert({Upper(level) + "_A", Upper(level) + "_B"});
  return ids;
}

// The pattern an id prefix of the code stands for; "" for none.
std::string PatternOfPrefix(const std::string& prefix) {
  static const std::map<std::string, std::string> patterns = {{"ENDING_PHRASE_", "ENDING_PHRASE_{0}"},
                                                              {"AI_TEXT_", "AI_TEXT_{0:00}"},
                                                              {"AI_TEXT_BINGO_", "AI_TEXT_BINGO_{0:00}"},
                                                              {"ITEM_", "ITEM_{0}"},
                                                              {"END_", "END_{0}"}};
  const auto found = patterns.find(prefix);
  return found == patterns.end() ? "" : found->second;
}

struct CodeIds {
  std::map<std::string, std::string> ids;       // id -> file it is used in
  std::map<std::string, std::string> patterns;  // pattern -> file
  std::map<std::string, std::string> prefixes;  // id prefix -> file
};

CodeIds ScanCode() {
  const std::regex call(R"re(GetTextWithID\(\s*"([^"]*)"\s*(\+)?)re");
  const std::regex assignment(R"re(String_ID\s*=\s*"([^"]*)")re");
  const std::regex literal(R"re("([A-Z0-9_{}:]+)")re");
  const std::regex placeholder(R"(\{[0-9]+(:0+)?\})");
  CodeIds found;
  for (const auto& entry : fs::recursive_directory_iterator(SOURCE / "src")) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string text = ReadFile(entry.path());
    const std::string file = fs::relative(entry.path(), SOURCE).string();
    for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m)
      ((*m)[2].matched ? found.prefixes : found.ids).emplace((*m)[1], file);
    for (std::sregex_iterator m(text.begin(), text.end(), assignment), end; m != end; ++m)
      found.ids.emplace((*m)[1], file);
    for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
      const std::string value = (*m)[1];
      if (std::regex_search(value, placeholder) && value.find('_') != std::string::npos)
        found.patterns.emplace(value, file);
      else if (value.rfind("UI_", 0) == 0) found.ids.emplace(value, file);
    }
  }
  return found;
}

void ScanContentJson(const nlohmann::json& node, const std::string& file, std::map<std::string, std::string>& ids) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if (key == "String_ID" && value.is_string()) ids.emplace(value.get<std::string>(), file);
      if (key == "itemName" && value.is_string()) ids.emplace(ItemId(value.get<std::string>()), file);
      ScanContentJson(value, file, ids);
    }
  } else if (node.is_array()) {
    for (const auto& value : node) ScanContentJson(value, file, ids);
  }
}

std::map<std::string, std::string> ScanContent() {
  std::map<std::string, std::string> ids;
  for (const auto& entry : fs::recursive_directory_iterator(SOURCE / "content")) {
    if (entry.path().extension() != ".json") continue;
    const auto json = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
    if (!json.is_discarded()) ScanContentJson(json, fs::relative(entry.path(), SOURCE).string(), ids);
  }
  return ids;
}

std::set<std::string> FixedIds() {
  std::set<std::string> ids = {"UI_LEVEL", "UI_TAP_TO_PLAY", "UI_COMEBACKTOMOROW", "UI_ATT_CONTEXT_1"};
  for (const char* pattern :
       {"ENDING_PHRASE_{0}", "AI_TEXT_{0:00}", "AI_TEXT_BINGO_{0:00}", "ITEM_{0}", "END_{0}", "{0}_{1}"})
    ids.merge(ExpandPattern(pattern));
  for (const std::string& level : DefaultLevels()) ids.insert(Upper(level));
  return ids;
}

TextTable ReadLanguage(const std::string& code, std::vector<std::string>* badLines) {
  TextTable table;
  const std::string text = ReadFile(SOURCE / "content" / "Localizations" / (code + ".txt"));
  ParseLanguageFile(text, table, [&](const std::string& id, const std::string&) { badLines->push_back(id); });
  return table;
}

std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{[0-9]+\})");
  std::set<std::string> found;
  for (std::sregex_iterator m(text.begin(), text.end(), placeholder), end; m != end; ++m) found.insert(m->str());
  return found;
}

class TextIds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const char* code : CODES) {
      std::vector<std::string> badLines;
      tables[code] = ReadLanguage(code, &badLines);
      bad[code] = badLines;
    }
  }
  static inline std::map<std::string, TextTable> tables;
  static inline std::map<std::string, std::vector<std::string>> bad;

  static void ExpectInEveryLanguage(const std::string& id, const std::string& usedIn) {
    for (const char* code : CODES)
      EXPECT_TRUE(tables[code].contains(id)) << id << " (" << usedIn << ") is missing in " << code;
  }
};

TEST_F(TextIds, TheFixedListsExistInEveryLanguage) {
  ASSERT_EQ(PredefinedCatalog().CatalogsCount(), 340);
  const std::set<std::string> fixed = FixedIds();
  EXPECT_GT(fixed.size(), 340u + 68 + 20 + 2 * DefaultLevels().size());
  for (const std::string& id : fixed) ExpectInEveryLanguage(id, "fixed list");
  for (const std::string& level : DefaultLevels()) {
    if (!IsQuizLevel(level)) continue;
    const std::string key = Upper(level);
    EXPECT_TRUE(tables["EN"].contains(key + "_C") || tables["EN"].contains(key + "_D"))
        << level << " has no third answer";
  }
}

TEST_F(TextIds, IdsUsedByTheCodeAndTheContentExistInEveryLanguage) {
  const CodeIds code = ScanCode();
  for (const auto& [pattern, file] : code.patterns)
    EXPECT_FALSE(ExpandPattern(pattern).empty())
        << "the id pattern \"" << pattern << "\" in " << file << " is unknown to this check: add its expansion";
  for (const auto& [prefix, file] : code.prefixes)
    EXPECT_NE(PatternOfPrefix(prefix), "")
        << "the id prefix \"" << prefix << "\" in " << file << " is unknown to this check: add its pattern";
  for (const auto& [id, file] : code.ids)
    if (id.find('{') == std::string::npos) ExpectInEveryLanguage(id, file);
  for (const auto& [id, file] : ScanContent()) ExpectInEveryLanguage(id, file);
}

TEST_F(TextIds, EveryLanguageHasTheEnglishIdsWithTheirPlaceholders) {
  const TextTable& english = tables["EN"];
  for (const char* code : CODES) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(bad[code].empty()) << "broken line: " << bad[code].front();
    EXPECT_EQ(tables[code].size(), english.size());
    for (const auto& [id, text] : tables[code]) {
      const auto en = english.find(id);
      ASSERT_NE(en, english.end()) << id << " is not in the English file";
      EXPECT_EQ(Placeholders(text), Placeholders(en->second)) << id;
      EXPECT_NE(text.find_first_not_of(" \t"), std::string::npos) << id << " is empty";
      EXPECT_EQ(text.find('\r'), std::string::npos) << id;
    }
  }
}

TEST_F(TextIds, TranslationsAreNotCopiesOfEnglish) {
  const TextTable& english = tables["EN"];
  for (const char* code : CODES) {
    if (std::string(code) == "EN") continue;
    size_t same = 0;
    for (const auto& [id, text] : tables[code]) same += english.at(id) == text;
    // Names such as "panda" or "zigzag" may be the same word; whole
    // stretches of English are not.
    EXPECT_LT(same, english.size() / 20) << code << " has " << same << " texts identical to English";
  }
}

}  // namespace
