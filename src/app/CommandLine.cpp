/*
 * Turns the program's arguments into one set of options, or into one error text at the first
 * argument that does not fit. Parse walks the list once from left to right, fetches an option's
 * value through a small lambda and hands numbers to helpers that accept a text only when all of it
 * was read. The result goes back by value; the rest of the game sees it only after SetCurrent has
 * copied it into the single static object that Current returns.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "platform/scene/FloatChars.h"

namespace {

// The test for the end pointer refuses trailing text, so "10s" fails though 10 was read. The
// finite test keeps out infinity and NaN, which a float parser may accept.
bool ParseSeconds(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = kt::FloatFromChars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

// Reading into an unsigned type refuses a minus sign, and a number past 64 bits comes back as an
// error instead of wrapping. An empty text fails too.
bool ParseSeed(const std::string& text, uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "WIDTHxHEIGHT", each a whole number of pixels from 1 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
  // The first 'x' splits the text. "1280x720" splits at index 4 into 1280 and 720; in "12x3x4" the
  // second part is "3x4", whose number stops before its end, so it is refused.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto whole = [](const char* begin, const char* end, int& out) {
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && out >= 1 && out <= 16384;
  };
  // The width may already be written when the height fails, so a caller must drop both on false.
  return whole(text.data(), text.data() + x, width) && whole(text.data() + x + 1, text.data() + text.size(), height);
}

// "2027-01-04T09:30:00" (a space for the "T", ".mmm" and a closing "Z" for UTC are taken too).
std::optional<DateTime> ParseClock(std::string_view text) {
  // The "Z" is only cut off, with no shift between time zones: 09:30:00Z and 09:30:00 give the
  // same time.
  if (text.ends_with('Z')) text.remove_suffix(1);
  return ParseDateTime(text);
}

}  // namespace

namespace {
// Built on the first call, so Current gives the defaults until SetCurrent has run. Later calls to
// SetCurrent overwrite the same object, and references taken earlier see the new values.
CommandLine& CurrentOptions() {
  static CommandLine options;
  return options;
}
}  // namespace

const CommandLine& CommandLine::Current() { return CurrentOptions(); }
void CommandLine::SetCurrent(const CommandLine& options) { CurrentOptions() = options; }

// Plain text that Parse does not read: a new option needs a branch there and a line here, and a
// changed default has to be changed in both places.
const char* CommandLine::Usage() {
  return "Usage: kickturn [options]\n"
         "  --headless           run without a window, sound or GPU (tests, benchmarks, scripted play)\n"
         "  --data-dir DIR       keep the player's progress in DIR instead of ~/.local/share/kickturn\n"
         "  --seed N             seed the random generator (the same seed plays the same game)\n"
         "  --quit-after SECONDS quit after this many seconds of game time\n"
         "  --fixed-frames       advance every frame by exactly 1/60 s (reproducible runs)\n"
         "  --clock ISO-TIME     start the device clock at ISO-TIME (2027-01-04T09:30:00); it then moves\n"
         "                       with the frames' time instead of the real clock\n"
         "  --screenshot PATH    write a PNG of the last frame when the game quits (windowed only)\n"
         "  --delete-data        wipe the player's stored progress at start, then show an empty scene\n"
         "  --script FILE        play timed inputs from FILE (\"TIME COMMAND ARGS\" per line)\n"
         "  --trace FILE         write the player's ride to FILE, one JSON line per physics step\n"
         "  --record-audio WAV   mix the game's sound into the file WAV on the game clock, instead of playing it\n"
         "                       (WAV.cues lists the second and name of every sound started)\n"
         "  --trace-all FILE     the same for every rider, with its name and whether it is a bot\n"
         "  --bots N             start with N bots (0-9) in the park instead of the usual draw\n"
         "  --park NAME          start in another park: \"battle\" (the battle park, no battle)\n"
         "  --gallery NAME       show a gallery of generated content instead of the park\n"
         "  --clip NAME          with --gallery clips: play only this clip; with\n"
         "                       --gallery wear: every rider plays it\n"
         "  --shadow-taps N      soft shadow quality, 1, 4 or 9, over the preset's (High: 9 on a GPU, 4 in software)\n"
         "  --quality PRESET     how the park is drawn: low, medium, high or auto (default: the setting, auto;\n"
         "                       with --fixed-frames high); auto follows the frame rate\n"
         "  --frame-stats FILE   write what each frame cost to FILE, one JSON line per frame (windowed only)\n"
         "  --window WxH         the window's size in pixels (default 1280x720; headless, the UI's layout size)\n"
         "  --server URL         go online through the server URL (nats://HOST:PORT; the nodes of a cluster\n"
         "                       comma-separated), and from now on; \"none\": stay offline from now on\n"
         "  --help               show this text\n"
         "\n"
         "       kickturn server [--port N] [--host ADDRESS] [--dir DIR]\n"
         "                       [--cluster NAME --cluster-port N --routes nats-route://HOST:PORT,…]\n"
         "  runs a server for friends (or one node of a cluster): nats-server with the game's buckets and limits\n";
}

// `error` is written only on failure, and the half-filled options are then dropped. An option
// given twice keeps its last value: "--seed 1 --seed 2" leaves 2.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
  CommandLine options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // An empty value is refused like a missing one, because an empty string in the options means
    // that the option was not given.
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      // Moving `i` here makes the loop step over the value, which would otherwise be read as an
      // option of its own.
      out = arguments[++i];
      return true;
    };
    std::string text;
    if (a == "--headless") {
      options.headless = true;
    } else if (a == "--delete-data") {
      options.deleteData = true;
    } else if (a == "--fixed-frames") {
      options.fixedFrames = true;
    } else if (a == "--help" || a == "-h") {
      // Only a flag: the loop goes on, so a bad argument after --help still ends in an error.
      options.help = true;
    } else if (a == "--data-dir") {
      if (!value(options.dataDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(options.screenshot)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(options.script)) return std::nullopt;
    } else if (a == "--server") {
      if (!value(options.server)) return std::nullopt;
      // rfind with position 0 tests for a prefix. Only the start of the text is looked at, so
      // later entries of a comma-separated list pass unchecked here.
      if (options.server != "none" && options.server.rfind("nats://", 0) != 0) {
        error = "--server needs nats://HOST:PORT (or \"none\"), not \"" + options.server + "\"";
        return std::nullopt;
      }
    } else if (a == "--trace") {
      if (!value(options.trace)) return std::nullopt;
    } else if (a == "--record-audio") {
      if (!value(options.recordAudio)) return std::nullopt;
    } else if (a == "--trace-all") {
      if (!value(options.traceAll)) return std::nullopt;
    } else if (a == "--park") {
      if (!value(text)) return std::nullopt;
      if (text != "battle") {
        error = "--park knows only \"battle\", not \"" + text + "\"";
        return std::nullopt;
      }
      options.parkId = 2;
    } else if (a == "--bots") {
      uint64_t bots = 0;
      if (!value(text)) return std::nullopt;
      // The limit is tested on the 64-bit number before the cast to int; cast first, 4294967296
      // could turn into 0 and pass.
      if (!ParseSeed(text, bots) || bots > 9) {
        error = "--bots needs a whole number from 0 to 9, not \"" + text + "\"";
        return std::nullopt;
      }
      options.bots = static_cast<int>(bots);
    } else if (a == "--gallery") {
      if (!value(options.gallery)) return std::nullopt;
    } else if (a == "--clip") {
      if (!value(options.clip)) return std::nullopt;
    } else if (a == "--window") {
      if (!value(text)) return std::nullopt;
      if (!ParseSize(text, options.windowWidth, options.windowHeight)) {
        error = "--window needs a size like 1280x720, not \"" + text + "\"";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      uint64_t seed = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseSeed(text, seed)) {
        error = "--seed needs a whole number, not \"" + text + "\"";
        return std::nullopt;
      }
      // Stored as an optional, so that seed 0 differs from no seed, for which the game takes one
      // from the clock.
      options.seed = seed;
    } else if (a == "--quit-after") {
      double seconds = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseSeconds(text, seconds)) {
        error = "--quit-after needs a number of seconds, not \"" + text + "\"";
        return std::nullopt;
      }
      // Zero is allowed and differs from not given: the game tests the time after a frame's tick,
      // so 0 still plays one frame.
      options.quitAfter = seconds;
    } else if (a == "--clock") {
      if (!value(text)) return std::nullopt;
      options.clock = ParseClock(text);
      if (!options.clock) {
        error = "--clock needs a date and time like 2027-01-04T09:30:00, not \"" + text + "\"";
        return std::nullopt;
      }
    } else if (a == "--quality") {
      if (!value(text)) return std::nullopt;
      options.quality = kt::ParseQuality(text);
      if (!options.quality) {
        error = "--quality takes low, medium, high or auto, not \"" + text + "\"";
        return std::nullopt;
      }
    } else if (a == "--frame-stats") {
      if (!value(options.frameStats)) return std::nullopt;
    } else if (a == "--shadow-taps") {
      if (!value(text)) return std::nullopt;
      if (text != "1" && text != "4" && text != "9") {
        error = "--shadow-taps takes 1, 4 or 9, not \"" + text + "\"";
        return std::nullopt;
      }
      // The test above leaves just one digit, so subtracting '0' gives its number: '9' becomes 9.
      // The default 0 cannot be asked for and keeps meaning the preset's own value.
      options.shadowTaps = text[0] - '0';
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  // Each option was judged alone. Pairs that do not go together, such as --screenshot with
  // --headless, pass here and are reported by Game::Run.
  return options;
}
