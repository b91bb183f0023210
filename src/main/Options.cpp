/*
 * Turns the command line into an Options value, or into an error message for the user.
 * ParseOptions walks the arguments once from left to right and stops at the first one it cannot
 * use. Its local helpers fetch and convert an option's value and set the message, so each branch
 * only has to pass on success or failure. SeedFor is applied afterwards, when the engine's
 * settings are made.
 */
#include "main/Options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace drawgame {

// Kept in step with the parser by hand: a new option needs a field in Options, a branch in
// ParseOptions and a line here.
const char* UsageText() {
  return "usage: drawgame [options]\n"
         "  --headless          run without a window (virtual clock)\n"
         "  --demo              headless scripted demo\n"
         "  --frames N          stop after N frames\n"
         "  --fps N             frames per second (default 60)\n"
         "  --seed N            random seed (default: 1 headless, the clock in the window)\n"
         "  --data-dir DIR      persistent data folder\n"
         "  --content-dir DIR   package data folder\n"
         "  --scene NAME        start a scene of the package directly (default: the start-up scene)\n"
         "  --bot N             with --headless: play the first N levels with their bot input\n"
         "  --bot-skip N        the bot skips its Nth level with a rewarded video (Skip button)\n"
         "  --bot-shots DIR     with --bot: pictures of each level 1 s in (NN_LEVEL_play.png), of its\n"
         "                      result screen (NN_LEVEL_result.png) and of that screen again after\n"
         "                      Settings was opened and closed over it (NN_LEVEL_result_again.png)\n"
         "  --script FILE       replay scripted touches (JSON list of timed events)\n"
         "  --screenshot FILE   write a PNG of the last frame (headless: the only frame drawn)\n"
         "  --api-url URL       the API server's base address (also DRAWGAME_API_URL)\n"
         "  --api-ca FILE       trust this certificate too (a local HTTPS server)\n"
         "  --render            with --headless: render offscreen (GL without a display)\n"
         "  --realtime          with --headless: keep the virtual clock to the wall clock\n"
         "  --verbose           print info lines\n"
         "  --help              this text\n";
}

// Accepts the text only if the whole of it is a number that fits T. For "60x", from_chars stops at
// the x, so ptr is not end and the result is false. Empty text, a leading space or a plus sign
// fails too, as does a minus sign for an unsigned T.
template <class T>
static bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

uint64_t SeedFor(const Options& options, uint64_t clockSeed) {
  // Tests whether a seed was given, not its value, so --seed 0 really gives 0.
  if (options.seed) return *options.seed;
  return options.headless ? 1 : clockSeed;
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves i on to the value, so the main loop does not read it as an option. With "--frames 300"
    // at indexes 1 and 2, i becomes 2 here and the loop goes on at 3. The next argument is taken
    // even if it begins with a dash, so "--frames -5" gets as far as the number check.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    auto number = [&](const char* name, auto& out, bool positive) {
      const char* v = value(name);
      if (!v) return false;
      // For "--frames 0" the text parses but the range test fails, giving: --frames needs a
      // positive number, not "0". Where positive is false, zero passes.
      if (!ParseNumber(v, out) || (positive && out <= 0)) {
        error = std::string(name) + " needs a " + (positive ? "positive " : "") + "number, not \"" + v + "\"";
        return false;
      }
      return true;
    };
    // Leaves the field untouched when the value is missing; the message has then been set by
    // value.
    auto text = [&](const char* name, std::string& out) {
      const char* v = value(name);
      if (v) out = v;
      return v != nullptr;
    };
    bool ok = true;
    // The flags only record a choice and parsing goes on, so a wrong option after --help is still
    // an error. When an option is repeated, the last value stays.
    if (arg == "--headless") o.headless = true;
    else if (arg == "--demo") o.headless = o.demo = true;
    else if (arg == "--verbose") o.verbose = true;
    else if (arg == "--help" || arg == "-h") o.help = true;
    else if (arg == "--frames") {
      int64_t n = 0;
      ok = number("--frames", n, true);
      // Assigned even after a failed parse, which does no harm because the whole Options value is
      // then dropped below.
      o.frames = n;
    } else if (arg == "--fps") ok = number("--fps", o.fps, true);
    else if (arg == "--seed") {
      uint64_t seed = 0;
      ok = number("--seed", seed, false);
      o.seed = seed;
    } else if (arg == "--data-dir") ok = text("--data-dir", o.dataDir);
    else if (arg == "--content-dir") ok = text("--content-dir", o.contentDir);
    else if (arg == "--scene") ok = text("--scene", o.scene);
    else if (arg == "--script") ok = text("--script", o.script);
    else if (arg == "--bot") ok = number("--bot", o.bot, true);
    else if (arg == "--bot-skip") ok = number("--bot-skip", o.botSkip, true);
    else if (arg == "--bot-shots") ok = text("--bot-shots", o.botShots);
    else if (arg == "--screenshot") ok = text("--screenshot", o.screenshot);
    else if (arg == "--api-url") ok = text("--api-url", o.apiUrl);
    else if (arg == "--api-ca") ok = text("--api-ca", o.apiCa);
    else if (arg == "--render") o.render = true;
    else if (arg == "--realtime") o.realtime = true;
    else {
      error = "unknown option \"" + std::string(arg) + "\"";
      ok = false;
    }
    if (!ok) return std::nullopt;
  }
  return o;
}

}  // namespace drawgame
