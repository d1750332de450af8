#include "park/ParkDocument.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/DBJib.h"
#include "park/VectorText.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr int kLargestJibNumber = 999;  // object names hold three digits for each id
// A park document nests three levels (document, list, entry); values under keys the reader does not know
// may add two more. Anything deeper is no park and is refused before it is built up.
constexpr int kDeepestNesting = 5;

bool IsEntryKey(const std::string& key) { return key.size() == 1 && key[0] >= 'a' && key[0] <= 'i'; }

// Ends the reading at the first faulty entry.
struct StopReading {};

bool ReadInt32(const Json& value, int32_t& out) {
  if (!value.is_number_integer()) return false;
  const auto n = value.get<int64_t>();
  if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(n);
  return true;
}

// Reads one entry into `out`; the fault in words, or empty.
std::string ReadEntry(const Json& entry, JJ& out) {
  if (!entry.is_object()) return "is not an object";
  const auto id = [&](const char* key, int32_t& field, const char* what) -> std::string {
    const auto it = entry.find(key);
    if (it == entry.end() || !ReadInt32(*it, field)) return std::string("has no whole-number ") + what;
    if (field < 0 || field > kLargestJibNumber) return std::string("has ") + what + " " + std::to_string(field) +
                                                       " outside 0-" + std::to_string(kLargestJibNumber);
    return {};
  };
  if (auto fault = id("a", out.a, "type id"); !fault.empty()) return fault;
  if (!DBJib::IsCatalogueId(out.a)) return "has type id " + std::to_string(out.a) + ", which is no jib type";
  if (auto fault = id("b", out.b, "deploy id"); !fault.empty()) return fault;
  for (auto [key, field] : {std::pair{"c", &out.c}, {"d", &out.d}, {"e", &out.e}}) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) return std::string("has no vector string \"") + key + "\"";
    *field = it->get<std::string>();
    if (!strToVec(*field)) return std::string("has \"") + key + "\":\"" + *field + "\", which is not three numbers";
  }
  const auto within = [](const std::string& text, float limit) {
    return glm::all(glm::lessThanEqual(glm::abs(*strToVec(text)), glm::vec3(limit)));
  };
  if (!within(out.c, kJibMaxReach) || !within(out.e, kJibMaxScale))
    return "is placed at " + out.c + ", scaled " + out.e + ", beyond what a park allows";
  for (auto [key, field] : {std::pair{"f", &out.f}, {"g", &out.g}, {"h", &out.h}, {"i", &out.i}}) {
    const auto it = entry.find(key);
    if (it != entry.end() && !ReadInt32(*it, *field))
      return std::string("has a material id \"") + key + "\" that is not a whole number";
  }
  return {};
}

}  // namespace

JJ JJ::FromJib(const Jib& jib) {
  return JJ{jib.idModel,   jib.idDeploy,  vecToStr(jib.pos),  vecToStr(jib.rot),     vecToStr(jib.sca),
            jib.idMatBank, jib.idMatEdge, jib.idMatRail, jib.idMatContainer};
}

std::string JibListForJson::ToJson() const {
  Json entries = Json::array();
  for (const JJ& jj : parkInfo)
    entries.push_back(Json{{"a", jj.a}, {"b", jj.b}, {"c", jj.c}, {"d", jj.d}, {"e", jj.e},
                           {"f", jj.f}, {"g", jj.g}, {"h", jj.h}, {"i", jj.i}});
  return Json{{"idmg", idmg}, {"parkInfo", std::move(entries)}}.dump();
}

ParkDocumentReading ReadParkDocument(const std::string& text) {
  // Entries are taken as the parser finishes each of them, so that a document broken half-way still gives
  // the jibs before the break. Nothing else is kept: values under keys the reader does not know are dropped
  // as they are parsed, and nesting deeper than any park has ends the reading there.
  ParkDocumentReading reading;
  std::string topKey;
  bool inParkInfo = false;
  int skipped = 0;
  const auto fail = [&](std::string what) {
    reading.error = std::move(what);
    throw StopReading{};
  };
  const Json::parser_callback_t take = [&](int depth, Json::parse_event_t event, Json& parsed) {
    using Event = Json::parse_event_t;
    const bool opens = event == Event::object_start || event == Event::array_start;
    if (opens && depth >= kDeepestNesting)
      fail("values nest deeper than " + std::to_string(kDeepestNesting) + " levels after " +
           std::to_string(reading.document.parkInfo.size()) + " entries");
    if (depth == 0 && (event == Event::array_start || event == Event::value)) fail("the text is not a JSON object");
    if (depth == 1) {
      if (event == Event::key) {
        topKey = parsed.get<std::string>();
        inParkInfo = false;
        return topKey == "parkInfo" || topKey == "idmg";
      }
      if (topKey == "parkInfo" && event == Event::array_start) {
        inParkInfo = true;
      } else if (topKey == "parkInfo" && (event == Event::value || event == Event::object_start)) {
        fail("\"parkInfo\" is not a list");
      } else if (topKey == "idmg" && (opens || (event == Event::value && !ReadInt32(parsed, reading.document.idmg)))) {
        fail("\"idmg\" is not a whole number");
      }
      return true;
    }
    if (depth == 2 && inParkInfo &&
        (event == Event::object_end || event == Event::array_end || event == Event::value)) {
      JJ entry;
      const size_t index = reading.document.parkInfo.size() + skipped;
      if (auto fault = ReadEntry(parsed, entry); !fault.empty()) {
        // One faulty entry costs that jib only; the first fault is the one reported.
        if (skipped++ == 0) reading.error = "entry " + std::to_string(index) + " " + fault;
      } else {
        reading.document.parkInfo.push_back(std::move(entry));
      }
      return false;  // taken; no need to keep it in the parsed tree
    }
    if (depth == 3 && inParkInfo && event == Event::key) return IsEntryKey(parsed.get<std::string>());
    return true;
  };
  try {
    [[maybe_unused]] const Json rest = Json::parse(text, take);  // what is left after the entries were taken
  } catch (const StopReading&) {
  } catch (const Json::exception& e) {
    reading.error = "the text is not valid JSON after " + std::to_string(reading.document.parkInfo.size()) +
                    " entries (" + e.what() + ")";
  }
  if (skipped > 1) reading.error += " (" + std::to_string(skipped) + " entries skipped)";
  return reading;
}
