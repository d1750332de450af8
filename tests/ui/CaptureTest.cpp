// Leaving the skater editor: the face picture after a face change, the question about unbought items, and
// the squares the pictures are cut from.
#include "platform/render/FrameSource.h"
#include "platform/shell/LanguageManager.h"
#include "ScreensFixture.h"
#include "support/TestShell.h"
#include "ui/FrameSquares.h"
#include "ui/PictureController.h"

namespace {

// A skater editor whose look may hold a new face or unbought items.
class LookEditor : public EditSkaterScreen {
 public:
  bool root = false, faceChanged = false, unbought = false;
  int reserved = 0;
  void ShowRootMenu(bool isShow) override { root = isShow; }
  bool IsRootActive() const override { return root; }
  bool IsThmActive() const override { return false; }
  void BackRoot() override {}
  bool IsCheckShown() const override { return unbought; }
  void SetAllSelector(const std::unordered_map<std::string, int32_t>&) override {}
  bool IsChangeFace() const override { return faceChanged; }
  void ReserveTextures() override { ++reserved; }
};

class CaptureTest : public ScreensTest {
 public:
  void SetUp() override {
    ScreensTest::SetUp();
    Start();
    screens->uiEditSkater = &editor;
    // A frame of a 1920 x 1080 screen whose pixels say where they are.
    scene->System<kt::FrameSource>().read = [] { return Frame1080(); };
    Tap("btnMenu");
  }
  static kt::Image Frame1080() {
    kt::Image frame{1920, 1080, std::vector<uint8_t>(1920 * 1080 * 3)};
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        uint8_t* p = &frame.rgb[(static_cast<size_t>(y) * frame.width + x) * 3];
        p[0] = static_cast<uint8_t>(x % 256);
        p[1] = static_cast<uint8_t>(y % 256);
      }
    return frame;
  }

  LookEditor editor;
};

// A new face: the rider holds still for the picture; back does nothing meanwhile; half a second later the
// main menu shows.
TEST_F(CaptureTest, ANewFaceIsPhotographedBeforeTheMainMenu) {
  editor.faceChanged = true;
  Back();
  EXPECT_TRUE(screens->onCapture);
  EXPECT_EQ(editor.reserved, 1);
  EXPECT_FALSE(shown("goMainBtns"));
  Back();
  EXPECT_FALSE(shown("goMainBtns"));
  EXPECT_EQ(dialogText(), nullptr);
  Frame(static_cast<int>(UIController::kCaptureSeconds * 60.0f) + 2);
  EXPECT_FALSE(screens->onCapture);
  EXPECT_EQ(screen(), "main-menu");
  EXPECT_FALSE(screens->pictureController->faceJpeg.empty());
  EXPECT_TRUE(screens->pictureController->capture);
}

TEST_F(CaptureTest, TheSameFaceGoesStraightToTheMainMenu) {
  Back();
  EXPECT_FALSE(screens->onCapture);
  EXPECT_EQ(editor.reserved, 1);
  EXPECT_EQ(screen(), "main-menu");
}

// Unbought items: Yes leaves the editor (without storing the look), No stays.
TEST_F(CaptureTest, UnboughtItemsAskBeforeLeaving) {
  editor.unbought = true;
  kt::test::TestShell().language.SetLanguage(kt::LanguageManager::English);
  Back();
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_EQ(*dialogText(), "まだ買っていないアイテムを着ています。\n着替える前に戻しますか？");
  Tap("btnNo");
  EXPECT_TRUE(editor.root);
  Back();
  Tap("btnYes");
  EXPECT_FALSE(editor.root);
  EXPECT_EQ(editor.reserved, 0);
  EXPECT_EQ(screen(), "main-menu");
}

// On a 1920 x 1080 screen the park picture is the square from x 420 to 1500, the face picture the 216 x 216
// square around the centre.
TEST(FrameSquaresTest, ParkAndFaceSquaresOfAFullHdFrame) {
  const kt::Image frame = CaptureTest::Frame1080();
  const kt::Image park = frame_squares::ParkSquare(frame);
  EXPECT_EQ(park.width, 1080);
  EXPECT_EQ(park.height, 1080);
  EXPECT_EQ(park.pixel(0, 0)[0], 420 % 256);
  EXPECT_EQ(park.pixel(1079, 0)[0], 1499 % 256);
  const kt::Image face = frame_squares::FaceSquare(frame);
  EXPECT_EQ(face.width, 216);
  EXPECT_EQ(face.height, 216);
  EXPECT_EQ(face.pixel(0, 0)[0], 852 % 256);
  EXPECT_EQ(face.pixel(0, 0)[1], 432 % 256);
  EXPECT_EQ(face.pixel(215, 215)[0], 1067 % 256);
  EXPECT_EQ(face.pixel(215, 215)[1], 647 % 256);
  EXPECT_TRUE(frame_squares::FaceSquare(kt::Image{}).empty());
}

}  // namespace
