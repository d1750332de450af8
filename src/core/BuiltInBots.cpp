/*
 * Builds the text of the built-in bot stock from a table of riders. A rider's short list of trick
 * indices is widened to a full row of 0/1 counts, then joined with the other fields into one
 * entry. Entries are separated by '/', fields by ';' and trick counts by ',', the form
 * DB::SetBotStockByStr splits again when the profile is created.
 */
#include "core/BuiltInBots.h"

#include <array>
#include <initializer_list>

#include "core/TextLists.h"

namespace {
// Trick indices address an array of this size without a check, so they must lie in 0 to 149.
constexpr int kTrickCount = 150;

struct BuiltInBot {
  const char* userName;
  const char* displayName;
  const char* wear;
  const char* rankClass;
  std::initializer_list<int> tricks;  // catalogue indices the bot owns besides the starter set
};

// Every rider knows the starter set: KickFlip, PopShoveit, Indy, Ollie and the four first grinds.
constexpr std::array kStarterTricks = {110, 114, 120, 122, 126, 127, 128, 129};

// Stronger classes own rarer tricks.
const BuiltInBot kBots[] = {
    {"bot_kaito", "Kaito", "0,6,8,1,1,5,7,1,6,0,4,0,2,1,0,1,0", "S",
     {0, 1, 2, 4, 6, 9, 11, 12, 21, 23, 33, 46, 123, 124, 125}},
    {"bot_mia", "Mia", "1,3,2,0,3,7,2,3,0,2,0,5,1,0,1,0,0", "A",
     {3, 8, 10, 13, 17, 19, 27, 38, 43, 47, 71, 75, 125}},
    {"bot_gearbox", "Gearbox", "2,0,1,1,2,0,4,1,0,0,0,0,4,0,0,0,0", "B",
     {15, 25, 31, 35, 40, 44, 48, 55, 63, 67, 84, 89}},
    {"bot_bones", "Bones", "3,9,9,1,0,1,9,0,2,0,2,6,2,0,0,0,0", "C", {29, 36, 42, 50, 57, 61, 69, 81, 86, 90, 93}},
    {"bot_bruno", "Bruno", "4,8,7,2,2,3,5,2,7,0,3,9,3,0,0,0,1", "D", {54, 59, 65, 73, 77, 85, 91, 97, 108}},
    {"bot_lena", "Lena", "1,0,5,0,1,4,3,5,0,4,0,7,0,0,0,0,0", "E", {64, 79, 83, 87, 94, 100, 104, 112, 116}},
    {"bot_sam", "Sam", "0,7,3,0,3,2,8,4,4,3,0,8,5,0,0,2,0", "F", {103, 106, 108, 115, 117, 118, 119}},
    {"bot_yuki", "Yuki", "1,8,4,0,0,6,1,1,9,2,0,1,6,0,0,0,2", "G", {107, 113, 116, 121}},
    {"bot_rookie", "Rookie", "0,1,6,1,2,9,6,6,0,5,0,3,4,0,0,0,0", "N", {}},
};

// Counts are set to 1, not added up, so an index in both lists still counts once. Rookie's empty
// list leaves 8 ones among 150 numbers.
std::string TrickString(std::initializer_list<int> extra) {
  std::array<int, kTrickCount> counts{};
  for (int index : kStarterTricks) counts[index] = 1;
  for (int index : extra) counts[index] = 1;
  return JoinInts(counts, ',');
}
}  // namespace

std::string BuiltInBotStock() {
  std::string stock;
  for (const BuiltInBot& bot : kBots) {
    if (!stock.empty()) stock += '/';
    // The class goes last, unlike in BuiltInBot, because the reader takes fields by position.
    stock += std::string(bot.userName) + ';' + bot.displayName + ';' + bot.wear + ';' + TrickString(bot.tricks) +
             ';' + bot.rankClass;
  }
  return stock;
}
