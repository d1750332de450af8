/*
 * Lets park tests read and overwrite the test profile's park file as raw text, and builds the JSON
 * of a park from a list of types and positions.
 */
#include "park/ParkSceneFixture.h"

#include <fstream>
#include <sstream>

#include "park/ParkDocument.h"
#include "support/TestProfile.h"

std::string ParkSceneTest::ParkFileText() const {
  std::ifstream in(kt::test::TestProfile().GetParkJsonPath(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ParkSceneTest::WriteParkFile(const std::string& text) const {
  std::ofstream(kt::test::TestProfile().GetParkJsonPath(), std::ios::binary) << text;
}

std::string ParkText(const std::vector<std::pair<int, std::string>>& entries, int idmg) {
  JibListForJson document;
  document.idmg = idmg;
  // Ids follow the list order from 0, so the third entry gets 2.
  int deployId = 0;
  for (const auto& [type, position] : entries) {
    JJ entry;
    entry.a = type;
    entry.b = deployId++;
    entry.c = position;
    entry.d = "0,0,0";
    entry.e = "1,1,1";
    document.parkInfo.push_back(entry);
  }
  return document.ToJson();
}
