#include "park/ParkFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/ProfileFixture.h"
#include "park/JibList.h"
#include "park/JibName.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "support/TestProfile.h"

namespace {

const std::string kEntry = R"({"a":21,"b":14,"c":"6.08,0,23","d":"0,180,0","e":"1,1.7,2","f":2,"g":0,"h":18,"i":0})";
// Written exactly as the writer would write it, so a repaired file can be compared with it
// character by character.
const std::string kPark = R"({"idmg":4,"parkInfo":[)" + kEntry + "]}";

using kt::test::ReadFile;
using kt::test::WriteFile;

// A profile on a fresh data folder and a park scene with a textured ground and one jib.
class ParkFileTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    // The loader must be registered before the Load below, which asks for a texture under this
    // prefix.
    kt::Resources::RegisterPrefix<kt::Texture>("Texture/jib/floor_",
                                               [](const std::string&) { return std::make_shared<kt::Texture>(1, 1); });
    kt::GameObject& ground = scene.CreateObject("ground", &root);
    auto material = kt::Material::Make("ground", glm::vec4(1));
    material->mainTexture = kt::Resources::Load<kt::Texture>("Texture/jib/floor_07");
    ground.AddComponent<kt::MeshRenderer>(nullptr, material);
    // The saved ids come from this name: deploy id 3 and type id 21 become "b":3 and "a":21 in
    // kWritten.
    kt::GameObject& jib = scene.CreateObject(JibObjectName(3, 21), &root);
    jib.SetTag("Jib");
    jib.transform().SetPosition({6.08f, 0, 23});
  }
  std::filesystem::path ParkPath() { return db().GetParkJsonPath(); }

  kt::test::LinkedScene scene;
  kt::GameObject& root = scene.CreateObject("Park");
  JibList& list = root.AddComponent<JibList>();
  kt::test::LogCapture log;
};

// What the fixture's scene saves as: idmg 7 from the texture floor_07, the jib's ids and position,
// and no turn or scaling. The material ids are 0 because the jib has no renderer.
const std::string kWritten =
    R"({"idmg":7,"parkInfo":[{"a":21,"b":3,"c":"6.08,0,23","d":"0,0,0","e":"1,1,1","f":0,"g":0,"h":0,"i":0}]})";

TEST_F(ParkFileTest, SavingWritesTheFileAndMirrorsItInTheJibStore) {
  list.ReserveAllJib(0);
  ASSERT_TRUE(list.FileJson());
  EXPECT_EQ(ParkPath().filename().string(), "pj_" + db().UserID + ".json");
  EXPECT_EQ(ReadFile(ParkPath()), kWritten);
  EXPECT_EQ(db().dbJib.JsonParkMy, kWritten);
  EXPECT_EQ(ReadParkFile(ParkPath()), kWritten);
  // The temporary file must be gone after a successful save, since it was renamed and not copied.
  EXPECT_FALSE(std::filesystem::exists(ParkPath().string() + ".tmp"));
}

TEST_F(ParkFileTest, ASaveInterruptedBeforeTheRenameLeavesTheOldFileIntact) {
  WriteFile(ParkPath(), kPark);
  // The temporary file cannot be written: the save stops before anything replaces the park file.
  std::filesystem::create_directory(ParkPath().string() + ".tmp");
  list.ReserveAllJib(0);
  EXPECT_FALSE(list.FileJson());
  EXPECT_EQ(ReadFile(ParkPath()), kPark);
  EXPECT_EQ(ReadParkFile(ParkPath()), kPark);
  std::filesystem::remove(ParkPath().string() + ".tmp");
  // The same save succeeds once the obstacle is gone, without another ReserveAllJib: a failed
  // FileJson does not lose what was collected.
  EXPECT_TRUE(list.FileJson());
  EXPECT_EQ(ReadFile(ParkPath()), kWritten);
}

TEST_F(ParkFileTest, AHalfWrittenTemporaryFromACrashIsNotRead) {
  WriteFile(ParkPath(), kPark);
  WriteFile(ParkPath().string() + ".tmp", kPark.substr(0, 40));
  EXPECT_EQ(ReadParkFile(ParkPath()), kPark);
}

TEST_F(ParkFileTest, NoFileMeansNoPark) { EXPECT_FALSE(ReadParkFile(ParkPath()).has_value()); }

TEST_F(ParkFileTest, ADamagedFileIsKeptAsideAndTheReadablePartComesBack) {
  // One whole entry, then 30 characters of a second, with the list and the root left open. The
  // whole entry is what kPark holds.
  const std::string damaged = R"({"idmg":4,"parkInfo":[)" + kEntry + "," + kEntry.substr(0, 30);
  WriteFile(ParkPath(), damaged);
  const auto text = ReadParkFile(ParkPath());
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, kPark);
  // The repaired text also replaces the file, so the next start reads a sound park.
  EXPECT_EQ(ReadFile(ParkPath()), kPark);
  EXPECT_EQ(ReadFile(ParkPath().string() + ".damaged"), damaged);
  EXPECT_TRUE(log.Contains("not valid JSON after 1 entries"));
  EXPECT_TRUE(log.Contains(ParkPath().string() + ".damaged"));

  // A second damaged file does not overwrite the first copy.
  const std::string shortVector = R"({"idmg":4,"parkInfo":[{"a":5,"b":0,"c":"1,2","d":"0,0,0","e":"1,1,1"}]})";
  WriteFile(ParkPath(), shortVector);
  // With no entry left the result is still a park, empty but with its ground id 4, and not the
  // missing value that means no file.
  EXPECT_EQ(ReadParkFile(ParkPath()), R"({"idmg":4,"parkInfo":[]})");
  EXPECT_EQ(ReadFile(ParkPath().string() + ".damaged"), damaged);
  EXPECT_EQ(ReadFile(ParkPath().string() + ".damaged-2"), shortVector);
  EXPECT_TRUE(log.Contains("entry 0 has \"c\":\"1,2\""));
}

// A start that ended after keeping the copy and before the rewrite finds the same file again: the copy
// there already holds it, and no second copy of one original is made.
TEST_F(ParkFileTest, ADamagedFileIsKeptAsideOnceAcrossInterruptedStarts) {
  const std::string damaged = R"({"idmg":4,"parkInfo":[)" + kEntry + ",7]}";
  WriteFile(ParkPath(), damaged);
  WriteFile(ParkPath().string() + ".damaged", damaged);
  EXPECT_EQ(ReadParkFile(ParkPath()), kPark);
  EXPECT_FALSE(std::filesystem::exists(ParkPath().string() + ".damaged-2"));
  EXPECT_TRUE(log.Contains("kept the file as " + ParkPath().string() + ".damaged,"));
}

TEST_F(ParkFileTest, AParkFileThatCannotBeReadIsMovedAside) {
  // A directory stands in for something that exists but cannot be read as a file. There is no text
  // to recover, so nothing is written back in its place.
  std::filesystem::create_directory(ParkPath());
  EXPECT_FALSE(ReadParkFile(ParkPath()).has_value());
  EXPECT_FALSE(std::filesystem::exists(ParkPath()));
  EXPECT_TRUE(std::filesystem::is_directory(ParkPath().string() + ".damaged"));
}

// A FIFO in the file's place would block a read until something writes to it: it is set aside unopened.
TEST_F(ParkFileTest, AFifoInPlaceOfTheParkFileIsSetAsideWithoutBlockingTheStart) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser's file system has no FIFOs, nor processes to watch one";
#endif
  ASSERT_EQ(mkfifo(ParkPath().c_str(), 0600), 0);
  // The read runs in a child process so that a blocked one cannot hang the suite. Moving the file
  // changes the shared file system, so the parent can check the result afterwards.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(10);  // a start blocked on the FIFO ends here instead of hanging the suite
    // _exit skips the test framework's clean-up, which belongs to the parent. Code 0 means that no
    // text came back.
    _exit(ReadParkFile(ParkPath()).has_value() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // If the alarm ends the child, it dies by a signal and WIFEXITED is false.
  EXPECT_TRUE(WIFEXITED(status)) << "the read blocked on the FIFO";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(std::filesystem::exists(ParkPath()));
  EXPECT_EQ(std::filesystem::status(ParkPath().string() + ".damaged").type(), std::filesystem::file_type::fifo);
}

// A file deeply nested under a key the reader skips is damaged like any other, not a crash at every start.
TEST_F(ParkFileTest, ADeeplyNestedFileIsKeptAsideAndItsJibsComeBack) {
  // The nested key follows parkInfo, so the entry has been read by the time the nesting is
  // refused.
  const std::string nested = R"({"idmg":4,"parkInfo":[)" + kEntry + R"(],"x":)" + std::string(100'000, '[') +
                             std::string(100'000, ']') + "}";
  WriteFile(ParkPath(), nested);
  EXPECT_EQ(ReadParkFile(ParkPath()), kPark);
  EXPECT_EQ(ReadFile(ParkPath()), kPark);
  EXPECT_EQ(ReadFile(ParkPath().string() + ".damaged"), nested);
  EXPECT_TRUE(log.Contains("nest deeper"));
}

TEST_F(ParkFileTest, WithoutAGroundTheDocumentRecordsGroundZero) {
  scene.Destroy(*root.FindChild("ground"));
  scene.EndFrame();
  list.ReserveAllJib(0);
  ASSERT_TRUE(list.FileJson());
  // rfind limited to position 0 tests whether the text starts with this prefix.
  EXPECT_EQ(ReadFile(ParkPath()).rfind(R"({"idmg":0,)", 0), 0u);
}

TEST_F(ParkFileTest, JibMaterialsLoadTheirTexturesOnFirstUse) {
  kt::Resources::Register<kt::Texture>("Texture/jib/rail_red",
                                       [](const std::string&) { return std::make_shared<kt::Texture>(1, 1); });
  // The texture is looked up by the material's name without its control character: "rail",
  // backspace, "_red" gives rail_red. The backspace does not take the letter before it along.
  list.JibMats = {kt::Material::Make("rail\b_red", glm::vec4(1)), nullptr};
  EXPECT_EQ(list.GetMaterial(-1), nullptr);
  EXPECT_EQ(list.GetMaterial(1), nullptr);
  const auto material = list.GetMaterial(0);
  ASSERT_NE(material, nullptr);
  ASSERT_NE(material->mainTexture, nullptr);
  EXPECT_EQ(material->mainTexture->name, "rail_red");
  list.ClearAllMatTex();
  EXPECT_EQ(list.JibMats[0]->mainTexture, nullptr);
  // ClearAllMatTex drops the texture but keeps the material, so asking for it again loads the
  // texture anew.
  EXPECT_NE(list.GetMaterial(0)->mainTexture, nullptr);

  // Materials carry no id the game can read back, renderer or not.
  kt::GameObject& painted = scene.CreateObject("painted");
  painted.AddComponent<kt::MeshRenderer>(nullptr, list.JibMats[0]).materials.push_back(list.JibMats[0]);
  const std::array<int32_t, 4> none = {-1, -1, -1, -1};
  EXPECT_EQ(list.GetMatIdsByTra(painted), none);
  EXPECT_EQ(list.GetMatIdsByTra(root), none);
}

}  // namespace
