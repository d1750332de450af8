// Spawn points and the stock of bot profiles.
#include <algorithm>
#include <cmath>

#include "core/DB.h"
#include "core/TextLists.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"

namespace {
// Must match the number of fields GetStrBotStock joins with ';' for each bot.
constexpr int kBotFields = 5;
}

glm::vec3 DB::GetRandomPosition() const {
  // The generator's largest draw is 1, which would put a rider on the far edge: that one is kept just inside.
  const auto across = [&] { return std::min(random_.Value() * 200.0f - 100.0f, std::nextafter(100.0f, 0.0f)); };
  // Each call draws anew, x before z. A draw of 0.25 gives 0.25 * 200 - 100 = -50.
  const float x = across();
  const float z = across();
  return {x, 8.0f, z};
}

std::shared_ptr<BotInfo> DB::GetBot(const std::string& uname,
                                    const std::function<bool(const BotInfo&)>& isInUse) const {
  // A lookup by name passes over empty slots and ignores `isInUse`, so it also returns a profile
  // that is being ridden.
  if (!uname.empty()) {
    for (const auto& bot : BotStock)
      if (bot && bot->UserName == uname) return bot;
    return nullptr;
  }
  for (const auto& bot : BotStock) {
    if (!bot) break;  // the stock is filled from slot 0; an empty slot ends it
    // Without a predicate every profile counts as free, and slot 0 is returned if it is filled.
    if (!isInUse || !isInUse(*bot)) return bot;
  }
  kt::Log("Error : No BotInfo");
  return nullptr;
}

std::string DB::GetStrBotStock() const {
  std::string text;
  for (size_t k = 0; k < BotStock.size(); ++k) {
    // Empty slots still get their separator, which keeps the positions: with only slots 0 and 2
    // filled the text is "a//c//////".
    if (k > 0) text += '/';
    if (const auto& bot = BotStock[k])
      text += bot->UserName + ';' + bot->UserDisplayName + ';' + bot->StrWear + ';' + bot->StrTrick + ';' + bot->Class;
  }
  return text;
}

void DB::SetBotStockByStr(const std::string& text) {
  const std::vector<std::string_view> entries = SplitText(text, '/');
  kt::LogDebug(std::string(entries.front()));
  for (size_t k = 0; k < BotStock.size(); ++k) {
    // Cleared first, so a missing, empty or malformed entry never leaves the previous bot in the
    // slot. Entries past the ninth are ignored.
    BotStock[k] = nullptr;
    if (k >= entries.size() || entries[k].empty()) continue;
    const std::vector<std::string_view> fields = SplitText(entries[k], ';');
    if (fields.size() != kBotFields) {
      kt::Log("Bot stock entry " + std::to_string(k) + " has " + std::to_string(fields.size()) +
              " fields instead of 5; the slot stays empty");
      continue;
    }
    // The fields are only views into `text`, so each is copied into a string the bot can keep.
    BotStock[k] = std::make_shared<BotInfo>(std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                                            std::string(fields[3]), std::string(fields[4]));
  }
}
