/*
 * Turns script text into a time-ordered command list. Load reads the file under a size cap and
 * hands its text to Parse, which splits each line into words, checks them against the form of the
 * line's verb and fills one Command. The first bad line ends the parse, so a caller gets the whole
 * script or none of it.
 */
#include "app/PlayScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/input/Input.h"
#include "platform/scene/FloatChars.h"
#include "platform/store/DataFolder.h"

namespace {

// The whole word must be the number: "1.5s" stops at the "s", short of `end`, and is refused. NaN
// has to be refused here, since it would pass the range checks below (every comparison with it is
// false) and upset the sort.
bool ParseNumber(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = kt::FloatFromChars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

std::optional<PlayScript> PlayScript::Parse(const std::string& text, std::string& error) {
  PlayScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // Captures `number` by reference, so the message names the line being read when it is called.
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(number) + ": " + what;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // The empty test comes first because w[0] needs a word to exist. A '#' further along a line
    // starts no comment; it counts as an argument.
    if (w.empty() || w[0][0] == '#') continue;
    Command c;
    c.line = number;
    if (!ParseNumber(w[0], c.time) || c.time < 0) return fail("\"" + w[0] + "\" is not a time in seconds");
    if (w.size() < 2) return fail("a command must follow the time");
    const std::string& verb = w[1];
    // Cannot wrap below zero, as the check above guarantees two words.
    const size_t args = w.size() - 2;
    auto needs = [&](size_t n) { return args == n; };
    if (verb == "axis") {
      double v = 0;
      // The count is tested before w[3] is read; the other verbs keep this order too.
      if (!needs(2) || !ParseNumber(w[3], v)) return fail("use: TIME axis NAME VALUE");
      if (!kt::IsAxisName(w[2])) return fail("there is no axis \"" + w[2] + "\"");
      if (v < -1.0 || v > 1.0) return fail("axis value " + w[3] + " is outside -1 ... 1");
      c.kind = Kind::Axis;
      c.name = w[2];
      c.value = static_cast<float>(v);
    } else if (verb == "key") {
      if (!needs(2) || (w[3] != "down" && w[3] != "up")) return fail("use: TIME key NAME down|up");
      if (!kt::KeyFromName(w[2])) return fail("there is no key \"" + w[2] + "\"");
      c.kind = Kind::Key;
      c.name = w[2];
      c.down = w[3] == "down";
    } else if (verb == "press" || verb == "release" || verb == "tap") {
      if (!needs(1)) return fail("use: TIME " + verb + " NAME");
      c.kind = verb == "press" ? Kind::Press : verb == "release" ? Kind::Release : Kind::Tap;
      c.name = w[2];
    } else if (verb == "pointer") {
      double x = 0, y = 0;
      const bool up = args == 1 && w[2] == "up";
      const bool at = args == 3 && (w[2] == "down" || w[2] == "move") && ParseNumber(w[3], x) && ParseNumber(w[4], y);
      if (!up && !at) return fail("use: TIME pointer down|move X Y, or TIME pointer up");
      c.kind = Kind::Pointer;
      // The first letter tells the three forms apart: 'd', 'm' or 'u'. For "up", x and y stay 0.
      c.pointer = w[2][0];
      c.x = static_cast<float>(x);
      c.y = static_cast<float>(y);
    } else if (verb == "screenshot") {
      if (!needs(1)) return fail("use: TIME screenshot PATH");
      c.kind = Kind::Screenshot;
      c.name = w[2];
    } else if (verb == "sync") {
      if (!needs(0)) return fail("use: TIME sync");
      c.kind = Kind::Sync;
    } else if (verb == "ui") {
      if (!needs(1)) return fail("use: TIME ui PATH, or TIME ui -");
      c.kind = Kind::Ui;
      c.name = w[2];
    } else if (verb == "quit") {
      if (!needs(0)) return fail("use: TIME quit");
      c.kind = Kind::Quit;
    } else {
      return fail("unknown command \"" + verb + "\"");
    }
    script.commands.push_back(std::move(c));
  }
  // Lines may stand in any order in the file; Command::line still names the source line after
  // sorting.
  std::stable_sort(script.commands.begin(), script.commands.end(),
                   [](const Command& a, const Command& b) { return a.time < b.time; });
  return script;
}

std::optional<PlayScript> PlayScript::Load(const std::string& path, std::string& error) {
  std::string why;
  const std::optional<std::string> text = kt::ReadRegularFile(path, why, kLargestScript);
  if (!text) {
    error = "cannot read the script " + path + ": " + why;
    return std::nullopt;
  }
  auto script = Parse(*text, error);
  if (!script) error = path + ", " + error;
  return script;
}
