// One language throughout: a first start on an English or a Japanese system shows every screen and every
// dialog on a newcomer's way in that language alone, read from the real binary's `ui` dumps; switching the
// language in the settings changes every label at once.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;

// Objects whose text is a name, in any language: tricks, players, bots, the player id, the language switch.
bool IsName(const std::string& object) {
  static const std::regex names(
      "txTrickName|txTrick|txTrickNext|txTrickLive|txId|txPopName|txName\\d*|txNameR\\d*|txEntryName\\d*|"
      "txmName|goLangLeft|goLangRight|txGuideLangEn|txGuideLangJa|txRankName|txClassName");
  return std::regex_match(object, names);
}

// Kana (U+3040 to U+30FF) or kanji (U+4E00 to U+9FFF).
bool HasJapanese(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]), next = static_cast<unsigned char>(text[i + 1]);
    if ((lead == 0xE3 && next >= 0x81 && next <= 0x83) || (lead >= 0xE4 && lead <= 0xE9)) return true;
  }
  return false;
}

// An English word left once the game's words of both languages are taken out.
bool HasEnglish(const std::string& text) {
  static const std::regex shared("EX|COIN|STA|ID|ON|OFF|OK|GO!|FINISH!|YOU|Kickturn|GooglePlay|shared-parks|park_\\w+\\.json");
  const std::string rest = std::regex_replace(text, shared, " ");
  return std::regex_search(rest, std::regex("[A-Za-z]{2,}"));
}

// The text with the names the screen shows (riders in the battle's messages) taken out.
std::string WithoutNames(std::string text, const json& dump) {
  for (const json& o : dump["objects"]) {
    if (!o["text"].is_string() || !IsName(o["name"])) continue;
    const std::string name = o["text"];
    for (size_t at; !name.empty() && (at = text.find(name)) != std::string::npos;) text.erase(at, name.size());
  }
  return text;
}

struct Screen {
  std::string name;
  json dump;
};

// A newcomer's tour: riding, the skater editor and its item panel, the main menu, the settings, the top-ups
// and the free X packs with their question, the trick editor, a draw with its question, card and result, the
// park editor with its add board and question, and a battle from its question to the entries.
const char* const kTour = R"(1 ui riding
1.1 tap btnMenu
2.5 ui skater-editor
2.6 tap btnPersons
3.5 ui skater-items
3.6 key Escape down
3.65 key Escape up
4.6 key Escape down
4.65 key Escape up
5.5 ui main-menu
5.6 tap btnSetting
6.5 ui settings
6.6 key Escape down
6.65 key Escape up
7.5 tap btnAddX
8 ui top-ups
8.1 tap btnShowAddX
8.6 ui x-packs
8.7 tap btnX10
9.2 ui x-pack-question
9.3 tap btnYes
9.8 ui x-pack-taken
10.3 tap btnXBack
11 tap btnEditTrick
12 ui trick-editor
12.1 tap btnNewTrick1
12.6 ui draw-question
12.7 tap btnYes
16 ui draw
16.1 tap btnTap
22 ui draw-card
22.1 tap btnOkSingle
25 ui after-draw
25.1 key Escape down
25.15 key Escape up
26 tap btnEditPark
28 ui park-editor
28.1 tap btnAdd
29 ui add-board
29.1 tap thmObject_1
30 ui add-question
30.1 tap btnAddPopNo
30.5 tap btnAdd
31.1 tap btnEnd
33 tap btnBattle
33.5 ui battle-question
33.6 tap btnYes
35 ui battle-entry
55 ui battle-entries
56 quit
)";

std::vector<Screen> Tour(const std::string& locale, const kt::test::TempDir& dir) {
  std::string script;
  std::vector<std::string> names;
  std::istringstream lines(kTour);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(" ui ");
    if (at != std::string::npos) {
      names.push_back(line.substr(at + 4));
      line = line.substr(0, at + 4) + (dir / (names.back() + ".json")).string();
    }
    script += line + "\n";
  }
  EXPECT_TRUE(kt::test::PlayScriptText("LANG=" + locale + " " + KICKTURN_BINARY, script, dir));
  std::vector<Screen> screens;
  for (const std::string& name : names) screens.push_back({name, kt::test::ReadUiDump((dir / (name + ".json")).string())});
  return screens;
}

TEST(Language, AFirstStartShowsEveryScreenInTheSystemsLanguageAlone) {
  struct Case {
    const char* locale;
    bool japanese;
  };
  for (const Case& c : {Case{"en_US.UTF-8", false}, Case{"ja_JP.UTF-8", true}}) {
    kt::test::TempDir dir;
    for (const Screen& screen : Tour(c.locale, dir)) {
      ASSERT_TRUE(screen.dump.contains("objects")) << c.locale << " " << screen.name;
      int texts = 0;
      for (const json& o : screen.dump["objects"]) {
        if (!o["text"].is_string() || IsName(o["name"])) continue;
        const std::string text = WithoutNames(o["text"], screen.dump);
        ++texts;
        EXPECT_FALSE(c.japanese ? HasEnglish(text) : HasJapanese(text))
            << c.locale << ", " << screen.name << ": " << o["name"] << " \"" << text << "\"";
      }
      EXPECT_GT(texts, 0) << c.locale << " " << screen.name;
    }
  }
}

TEST(Language, SwitchingInTheSettingsChangesEveryLabel) {
  kt::test::TempDir dir;
  const auto path = [&](const char* name) { return (dir / name).string(); };
  const std::string script = "1 tap btnMenu\n2 key Escape down\n2.05 key Escape up\n3 tap btnSetting\n4 ui " +
                             path("before.json") + "\n4.1 tap btnLangJa\n4.5 ui " + path("after.json") +
                             "\n4.6 key Escape down\n4.65 key Escape up\n5.5 ui " + path("menu.json") +
                             "\n5.6 key Escape down\n5.65 key Escape up\n6.5 ui " + path("riding.json") + "\n7 quit\n";
  ASSERT_TRUE(kt::test::PlayScriptText(std::string("LANG=en_US.UTF-8 ") + KICKTURN_BINARY, script, dir));
  const json before = kt::test::ReadUiDump(path("before.json"));
  const json after = kt::test::ReadUiDump(path("after.json"));
  ASSERT_EQ(before["objects"].size(), after["objects"].size());
  int changed = 0;
  for (size_t i = 0; i < before["objects"].size(); ++i) {
    const json& was = before["objects"][i];
    const json& now = after["objects"][i];
    ASSERT_EQ(was["name"], now["name"]);
    if (!was["text"].is_string() || IsName(was["name"])) continue;
    const std::string text = was["text"];
    // Every label with an English word now reads in Japanese; numbers and the game's shared words stay.
    if (!HasEnglish(text)) continue;
    EXPECT_NE(now["text"], was["text"]) << was["name"];
    EXPECT_FALSE(HasEnglish(now["text"])) << now["name"] << " " << now["text"];
    ++changed;
  }
  EXPECT_GE(changed, 7);
  for (const char* screen : {"menu.json", "riding.json"}) {
    const json dump = kt::test::ReadUiDump(path(screen));
    for (const json& o : dump["objects"])
      if (o["text"].is_string() && !IsName(o["name"])) {
        EXPECT_FALSE(HasEnglish(o["text"])) << screen << " " << o["text"];
      }
  }
}

}  // namespace
