// Deploying park documents onto the park: stock and jib limits, warp pairs, switching and hiding parks.
#include <gtest/gtest.h>

#include "park/ParkDocument.h"
#include "park/ParkSceneFixture.h"
#include "park/VectorText.h"

namespace {

using ParkDeployTest = ParkSceneTest;

// Looks below the jib object for the part that carries the link; ToWarp on it points to the
// partner's jib object, not to the partner's WarpCol.
WarpCol* Gate(kt::GameObject* warp) { return warp->GetComponentInChildren<WarpCol>(); }

// Places the entries 3 apart along x, so a position tells which entry survived: the fifth, with i
// = 4, stands at 12,0,5.
std::vector<std::pair<int, std::string>> Repeat(int type, int count) {
  std::vector<std::pair<int, std::string>> entries;
  for (int i = 0; i < count; ++i) entries.push_back({type, std::to_string(i * 3) + ",0,5"});
  return entries;
}

TEST_F(ParkDeployTest, EntriesBeyondTheStockAreDroppedAndTheFileIsRewrittenWithACopyOfTheOriginal) {
  kt::test::LogCapture log;
  // One more than the 5 units of type 42 in a new profile, so exactly the last entry is cut.
  const std::string original = ParkText(Repeat(42, 6));
  WriteParkFile(original);
  editor->Init();
  EXPECT_EQ(Jibs().size(), 5u);
  EXPECT_EQ(db().dbJib.GetStockInfo(42)->Remain, 0);

  const ParkDocumentReading saved = ReadParkDocument(ParkFileText());
  ASSERT_TRUE(saved.ok());
  ASSERT_EQ(saved.document.parkInfo.size(), 5u);
  for (const JJ& entry : saved.document.parkInfo) EXPECT_EQ(entry.a, 42);
  EXPECT_EQ(saved.document.parkInfo.back().c, "12,0,5");  // the first five were kept
  EXPECT_EQ(db().dbJib.JsonParkMy, ParkFileText());
  // Loading a park must leave no actions behind, or the player's first undo would take away a jib
  // that came from the file.
  EXPECT_EQ(list->GetActionCount(), 0);
  EXPECT_EQ(kt::test::ReadFile(db().GetParkJsonPath() + ".cut"), original);
  EXPECT_TRUE(log.Contains("1 of type 42 over its stock"));
}

TEST_F(ParkDeployTest, APlayersParkHoldsAtMost150JibsAndTheCutOnesStayInACopy) {
  kt::test::LogCapture log;
  // Type 0 has 999 units in a new profile, so the jib limit does the cutting here and not the
  // stock.
  const std::string original = ParkText(Repeat(0, 152));
  WriteParkFile(original);
  editor->Init();
  EXPECT_EQ(Jibs().size(), 150u);
  EXPECT_EQ(ReadParkDocument(ParkFileText()).document.parkInfo.size(), 150u);
  EXPECT_EQ(kt::test::ReadFile(db().GetParkJsonPath() + ".cut"), original);
  EXPECT_TRUE(log.Contains("2 over the 150-jib limit"));

  // The next cut does not overwrite the first copy; the same file cut again is kept once.
  const std::string another = ParkText(Repeat(0, 153));
  for (const std::string& text : {another, original}) {
    WriteParkFile(text);
    RestartGame();
    editor->Init();
  }
  EXPECT_EQ(kt::test::ReadFile(db().GetParkJsonPath() + ".cut"), original);
  EXPECT_EQ(kt::test::ReadFile(db().GetParkJsonPath() + ".cut-2"), another);
  EXPECT_FALSE(std::filesystem::exists(db().GetParkJsonPath() + ".cut-3"));
}

TEST_F(ParkDeployTest, AParkWithinItsLimitsIsNotRewritten) {
  // Five of five units is exactly at the limit: nothing is dropped, so the file must stay the same
  // to the byte and no rewrite may happen.
  const std::string text = ParkText(Repeat(42, 5), 7);
  WriteParkFile(text);
  editor->Init();
  EXPECT_EQ(Jibs().size(), 5u);
  EXPECT_EQ(ParkFileText(), text);
  EXPECT_EQ(db().dbJib.JsonParkMy, text);
}

TEST_F(ParkDeployTest, EntriesArePosedFromTheDocumentAndNamedFromTheirDeployIds) {
  WriteParkFile(R"({"idmg":4,"parkInfo":[)"
                R"({"a":21,"b":14,"c":"6.08,0,23","d":"0,180,0","e":"1,1.7,2","f":2,"g":0,"h":18,"i":0},)"
                R"({"a":500,"b":3,"c":"-10,0,4","d":"0,90,0","e":"2,2,2","f":0,"g":0,"h":0,"i":0}]})");
  editor->Init();
  // A new park's jibs are numbered in document order.
  kt::GameObject* rail = Jib("000_021");
  // Its entry carries b 3, but it is second in the document and so becomes 001.
  kt::GameObject* section = Jib("001_500");
  ASSERT_TRUE(rail && section);
  EXPECT_EQ(rail->transform().position(), glm::vec3(6.08f, 0, 23));
  EXPECT_NEAR(rail->transform().eulerAngles().y, 180, 1e-3);
  EXPECT_EQ(rail->transform().localScale(), glm::vec3(1, 1.7f, 2));
  EXPECT_EQ(section->transform().localScale(), glm::vec3(2));
  EXPECT_EQ(GroundMaterial("ground")->mainTexture->name, "floor_04");
  // Deploying leaves nothing selected, whereas AppearJib leaves the jib it placed in
  // SelectTransform.
  EXPECT_EQ(editor->SelectTransform, nullptr);
}

TEST_F(ParkDeployTest, TwoWarpEntriesMakeOneLinkedPair) {
  // A new profile has no warp units, so without this one the entries would be over the stock.
  db().dbJib.BuyJib(ParkEditor::kWarpId);
  editor->deployPark(ParkText({{59, "10,0,10"}, {59, "-20,0,30"}}));
  const auto jibs = Jibs();
  ASSERT_EQ(jibs.size(), 2u);
  kt::GameObject* first = Jib("000_059");
  kt::GameObject* twin = Jib("001_059");
  ASSERT_TRUE(first && twin);
  EXPECT_EQ(first->transform().position(), glm::vec3(10, 0, 10));
  EXPECT_EQ(twin->transform().position(), glm::vec3(-20, 0, 30));
  EXPECT_EQ(Gate(first)->ToWarp, twin);
  EXPECT_EQ(Gate(twin)->ToWarp, first);
  EXPECT_EQ(twin->layer(), ParkEditor::kWarpTwinLayer);
  // The first entry creates both gates and leaves the twin pending; the second only gives that
  // twin its place, which clears the pointer.
  EXPECT_EQ(editor->pendingWarp, nullptr);
  // A pair costs one unit.
  EXPECT_EQ(db().dbJib.GetStockInfo(ParkEditor::kWarpId)->Remain, 0);
  // Linked gates lead to each other; none is left for riders to pair by position.
  EXPECT_TRUE(editor->GetAllWarps().empty());
}

TEST_F(ParkDeployTest, FourWarpEntriesPairInDocumentOrder) {
  db().gameMode = DB::OTHERPARK;  // stock counts only in the player's own park
  editor->deployPark(ParkText({{59, "1,0,0"}, {59, "2,0,0"}, {59, "3,0,0"}, {59, "4,0,0"}}));
  ASSERT_EQ(Jibs().size(), 4u);
  // The second entry closes the first pair before the third opens a new one, so the gates link 1
  // with 2 and 3 with 4.
  EXPECT_EQ(Gate(Jib("000_059"))->ToWarp, Jib("001_059"));
  EXPECT_EQ(Gate(Jib("002_059"))->ToWarp, Jib("003_059"));
  EXPECT_EQ(Gate(Jib("003_059"))->ToWarp, Jib("002_059"));
}

TEST_F(ParkDeployTest, ALoneWarpEntryLeavesItsTwinAtTheGate) {
  db().dbJib.BuyJib(ParkEditor::kWarpId);
  editor->deployPark(ParkText({{59, "10,0,10"}, {5, "0,0,0"}}));
  // Gate, twin and the type 5 jib. The twin exists as soon as its gate does, and takes the next
  // deploy id.
  ASSERT_EQ(Jibs().size(), 3u);
  EXPECT_EQ(Jib("001_059")->transform().position(), glm::vec3(10, 0, 10));
  // The twin keeps waiting for its place even after an entry of another type has followed.
  EXPECT_EQ(editor->pendingWarp, Jib("001_059"));
}

TEST_F(ParkDeployTest, WarpsWithoutATwinAreListedByDeployIdForRiders) {
  db().gameMode = DB::OTHERPARK;
  editor->deployPark(ParkText({{59, "1,0,0"}, {59, "2,0,0"}, {59, "3,0,0"}, {59, "4,0,0"}}));
  Gate(Jib("003_059"))->ToWarp = nullptr;
  Gate(Jib("000_059"))->ToWarp = nullptr;
  db().SetWarps(editor->GetAllWarps());
  // Only gates whose own ToWarp is null are listed; 001 and 002 still point at their partners and
  // stay out. The order follows the deploy ids, since 003 was unlinked first but comes last.
  EXPECT_EQ(db().WarpPositions, (std::vector<glm::vec3>{{1, 0, 0}, {4, 0, 0}}));
}

TEST_F(ParkDeployTest, TheBattleParkIsDeployedInABattleWithoutTakingStock) {
  db().gameMode = DB::BATTLE;
  db().ParkID = 0;  // as the scene start leaves it
  editor->Init();
  EXPECT_EQ(Jibs().size(), 89u);
  // Init chose the battle park from the game mode alone and set the id to match.
  EXPECT_EQ(db().ParkID, 2);
  EXPECT_EQ(db().dbJib.GetStockInfo(511)->Remain, 1);
  EXPECT_EQ(GroundMaterial("ground")->mainTexture->name, "floor_02");
  // The battle park must not be saved as if it were the player's own.
  EXPECT_FALSE(std::filesystem::exists(db().GetParkJsonPath()));
}

TEST_F(ParkDeployTest, NothingIsDeployedWhileVisiting) {
  db().gameMode = DB::OTHERPARK;
  // In this mode Init neither places jibs nor creates a park file; the tests that need a visited
  // park pass its text to deployPark themselves.
  editor->Init();
  EXPECT_TRUE(Jibs().empty());
  EXPECT_FALSE(std::filesystem::exists(db().GetParkJsonPath()));
}

TEST_F(ParkDeployTest, ADamagedEntryCostsOnlyItsOwnJib) {
  kt::test::LogCapture log;
  std::string text = ParkText(Repeat(5, 3));
  // The match is five characters long, so this hits the first digit of the value and 0,0,5 becomes
  // x,0,5.
  text[text.find("\"c\":\"") + 5] = 'x';  // the first position no longer reads as a number
  editor->deployPark(text);
  EXPECT_EQ(Jibs().size(), 2u);
  EXPECT_TRUE(log.Contains("ParkEditor: park document"));
}

TEST_F(ParkDeployTest, SwitchingParksReusesStoredJibsLowestDeployIdFirst) {
  editor->deployPark(ParkText({{5, "1,0,1"}, {8, "2,0,2"}, {5, "3,0,3"}, {5, "4,0,4"}}));
  kt::GameObject* lowestBank = Jib("000_005");
  // Three jibs of type 5 go into store with ids 0, 2 and 3, and the single entry of that type must
  // take 0. Type 9 has none stored, so its new object gets the next free id, 4.
  db().dbJib.JsonParkBattle = ParkText({{5, "9,0,9"}, {9, "7,0,7"}});
  db().ParkID = 2;
  db().gameMode = DB::BATTLE;
  editor->ChangePark();

  const auto placed = Jibs();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0], lowestBank);
  EXPECT_EQ(lowestBank->transform().position(), glm::vec3(9, 0, 9));
  EXPECT_EQ(Jib("004_009"), placed[1]);  // a type without a stored jib gets a new object
  // Jibs the new park does not need stay under the root, switched off at the store height, ready
  // for a later park.
  for (const char* stored : {"001_008", "002_005", "003_005"}) {
    kt::GameObject* jib = Jib(stored);
    ASSERT_TRUE(jib);
    EXPECT_FALSE(jib->activeSelf());
    EXPECT_EQ(jib->transform().position().y, kStoredJibHeight);
  }
}

TEST_F(ParkDeployTest, GoingBackToTheOwnParkRestoresItsStockAndLayout) {
  WriteParkFile(ParkText(Repeat(42, 5)));
  editor->Init();
  db().ParkID = 2;
  db().gameMode = DB::BATTLE;
  editor->ChangePark();
  EXPECT_EQ(Jibs().size(), 89u);
  EXPECT_EQ(db().dbJib.GetStockInfo(42)->Remain, 5);  // the battle park takes none

  db().ParkID = 0;
  db().gameMode = DB::MYPARK;
  // Choosing the own park again takes its units anew, so the 5 that were free during the battle
  // drop to 0.
  editor->ChangePark();
  const auto jibs = Jibs();
  ASSERT_EQ(jibs.size(), 5u);
  EXPECT_EQ(db().dbJib.GetStockInfo(42)->Remain, 0);
  EXPECT_EQ(jibs[4]->transform().position(), glm::vec3(12, 0, 5));
}

TEST_F(ParkDeployTest, HidingAndShowingTheParkBringsItBack) {
  WriteParkFile(ParkText(Repeat(42, 3)));
  editor->Init();
  editor->HidePark();
  EXPECT_TRUE(Jibs().empty());
  // Hiding gives the three units back and showing takes them again: 2 free, then 5, then 2.
  // Without the return, each round would use up stock.
  EXPECT_EQ(db().dbJib.GetStockInfo(42)->Remain, 5);
  editor->AppearPark();
  EXPECT_EQ(Jibs().size(), 3u);
  EXPECT_EQ(db().dbJib.GetStockInfo(42)->Remain, 2);
  EXPECT_EQ(root->childCount(), 2u + 3u);  // ground, backfield and the same three objects
}

TEST_F(ParkDeployTest, AStoredJibReappearsAtItsPlaceOnTheGround) {
  editor->AppearJib(17, false);
  kt::GameObject* jib = editor->SelectTransform;
  jib->transform().SetPosition({12, 3, -7});
  editor->HidePark();
  ASSERT_FALSE(jib->activeSelf());
  // Switched off by hand to prove that reappearing switches the touch colliders on again;
  // otherwise the jib could come back untouchable.
  ParkEditor::SetTouchColliders(*jib, false);

  editor->AppearJib(17, false);
  EXPECT_EQ(editor->SelectTransform, jib);
  EXPECT_TRUE(jib->activeSelf());
  // x and z come from where the jib was stored, while y goes to 0 and not back to the 3 it had
  // before.
  EXPECT_EQ(jib->transform().position(), glm::vec3(12, 0, -7));
  EXPECT_TRUE(jib->FindChild("touchCol")->GetComponent<kt::BoxCollider>()->enabled());
}

TEST_F(ParkDeployTest, AddingAWarpTakesOneUnitAndRecordsBothGates) {
  db().dbJib.BuyJib(ParkEditor::kWarpId);
  editor->AppearJib(ParkEditor::kWarpId, false);
  EXPECT_EQ(Jibs().size(), 2u);
  // One action for each gate, although the pair costs a single unit.
  EXPECT_EQ(list->GetActionCount(), 2);
  EXPECT_EQ(db().dbJib.GetStockInfo(ParkEditor::kWarpId)->Remain, 0);
  EXPECT_EQ(editor->pendingWarp, Jib("001_059"));
  EXPECT_EQ(editor->SelectTransform, Jib("000_059"));
}

}  // namespace
