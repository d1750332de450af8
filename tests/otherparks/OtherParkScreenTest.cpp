// The other-parks browser, the visitor list and the go-to-park popup in the game's own scene.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/ProgressManager.h"
#include "otherparks/ShareFiles.h"
#include "park/ParkEditor.h"
#include "park/SharedParkFolder.h"
#include "park/UIOtherPark.h"
#include "park/UIPopGoPark.h"
#include "park/UIVisitor.h"
#include "platform/render/FrameSource.h"
#include "platform/render/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "skater/SkaterLinks.h"
#include "ui/ScreensFixture.h"

namespace {

using namespace share_files;

// Counts how often the popup's model is dressed.
class CountingLook : public SkaterAppearance {
 public:
  void SetSkater() override {}
  void SetAllTex(const std::unordered_map<std::string, int32_t>&) override { ++dressed; }
  int dressed = 0;
};

class OtherParkScreenTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    db().Lang = "en";
  }
  void StartOnMainMenu() {
    Start();
    Tap("btnMenu");
    Back();
  }
  UIOtherPark& browser() { return *static_cast<UIOtherPark*>(screens->uiOtherPark.get()); }
  UIPopGoPark& pop() { return *browser().uiPopGoPark; }
  glm::vec2 at(const std::string& name) { return scene->Find(name)->GetComponent<kt::RectTransform>()->anchoredPosition; }
  std::string text(const std::string& name) { return kt::ui::TextOf(*scene, name); }
  int placedJibs() {
    int n = 0;
    scene->FindObjectOfType<ParkEditor>()->ForEachJib([&](kt::GameObject&) { ++n; });
    return n;
  }
};

// Four columns 300 apart, rows 300 apart around the content's middle: 6 rows for the pick tab, 12 for the new.
TEST_F(OtherParkScreenTest, TabsLayOutTheirPlacesFourToARow) {
  StartOnMainMenu();
  ASSERT_TRUE(Tap("btnOtherPark"));
  EXPECT_EQ(screen(), "other-parks");
  EXPECT_TRUE(shown("goPick"));
  EXPECT_EQ(browser().imgThmsPick.size(), 24u);
  EXPECT_FLOAT_EQ(browser().goContentPick->sizeDelta.y, 1800.0f);
  EXPECT_FLOAT_EQ(browser().goContentPick->anchoredPosition.y, -900.0f);
  ASSERT_TRUE(Tap("btnTabNew"));
  EXPECT_FALSE(shown("goPick"));
  EXPECT_EQ(browser().imgThms.size(), 48u);
  EXPECT_FLOAT_EQ(browser().goContentNew->sizeDelta.y, 3600.0f);
  EXPECT_FLOAT_EQ(browser().goContentNew->anchoredPosition.y, -1800.0f);
  EXPECT_EQ(at("thmNew5") - at("thmNew0"), glm::vec2(300.0f, -300.0f));
  EXPECT_EQ(at("thmNew47") - at("thmNew0"), glm::vec2(900.0f, -3300.0f));
  EXPECT_FLOAT_EQ(at("thmNew0").y, 5.5f * 300.0f);
  EXPECT_FLOAT_EQ(browser().txTabNew->color.a, 1.0f);
  EXPECT_FLOAT_EQ(browser().txTabPick->color.a, 0.5f);
}

// A shared park's thumbnail opens its popup; a place without a park opens nothing; the pick button puts the
// park on the pick tab.
TEST_F(OtherParkScreenTest, ThumbnailsOpenThePopupOfTheirParkAndCanBePicked) {
  Shared("older", "2026-12-20 10:00:00").Write(dir_.path());
  SharedPark newest = Shared("newest", "2026-12-24 10:00:00");
  newest.owner.displayName = "Rin";
  newest.Write(dir_.path());
  StartOnMainMenu();
  Tap("btnOtherPark");
  EXPECT_EQ(text("thmPick0"), "");
  Tap("btnTabNew");
  ASSERT_TRUE(Tap("thmNew2"));
  EXPECT_FALSE(pop().IsPop());
  ASSERT_TRUE(Tap("thmNew0"));
  ASSERT_TRUE(pop().IsPop());
  EXPECT_EQ(text("txPopName"), "Rin");
  EXPECT_TRUE(shown("btnGoPark"));
  EXPECT_FALSE(shown("goNotOpen"));
  ASSERT_TRUE(Tap("btnPick"));
  EXPECT_EQ(pop().txPick->text, "PICKED");
  Back();  // the popup closes first, the browser stays
  EXPECT_FALSE(pop().IsPop());
  EXPECT_EQ(screen(), "other-parks");
  Tap("btnTabPick");
  ASSERT_TRUE(Tap("thmPick0"));
  EXPECT_EQ(text("txPopName"), "Rin");
  Back();
  Back();
  EXPECT_EQ(screen(), "main-menu");
}

TEST_F(OtherParkScreenTest, ShowingTheSameSkaterAgainKeepsTheModelsLook) {
  StartOnMainMenu();
  CountingLook look;
  pop().skaterEdit = &look;
  pop().ShowPopup(true, "a1", "A", kWear, Tricks(), nullptr);
  pop().ToPopClose();
  pop().ShowPopup(true, "a1", "A", kWear, Tricks(), nullptr);
  EXPECT_TRUE(pop().IsPop());
  EXPECT_EQ(look.dressed, 1);
  pop().ShowPopup(false, "b2", "B", kWear, Tricks(), nullptr);
  EXPECT_EQ(look.dressed, 2);
  EXPECT_TRUE(shown("goNotOpen"));
  EXPECT_FALSE(shown("btnGoPark"));
  pop().skaterEdit = nullptr;
}

// The go button visits the shared park in its owner's mode; the player's own entry offers no visit.
TEST_F(OtherParkScreenTest, TheGoButtonVisitsASharedParkAndTheOwnEntryStaysHome) {
  SharedPark shared = Shared("ab12", "2026-12-24 10:00:00", 4);
  const std::string ownersWear = "1,5,2,3,4,1,2,0,1,2,3,1,2,0,1,0,1";
  shared.owner.wear = ownersWear;
  shared.Write(dir_.path());
  StartOnMainMenu();
  pop().ShowPopup(true, db().UserID, "Me", db().StrWear, db().dbTrick.StrTrick, nullptr);
  Frame();
  ASSERT_TRUE(Tap("btnGoPark"));
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_EQ(*dialogText(), "This is my park.");
  EXPECT_EQ(db().gameMode, DB::MYPARK);
  Tap("btnOk");

  scene->FindObjectOfType<ProgressManager>()->botsAtStart = 2;
  Tap("btnOtherPark");
  Tap("btnTabNew");
  Tap("thmNew0");
  ASSERT_TRUE(Tap("btnGoPark"));
  EXPECT_EQ(db().gameMode, DB::OTHERPARK);
  EXPECT_EQ(db().CurrentParkOwnerName, "ab12");
  EXPECT_EQ(db().CurrentParkOwnerWear, ownersWear);
  EXPECT_EQ(db().dbJib.JsonParkOther, Park(4));
  EXPECT_EQ(placedJibs(), 4);
  EXPECT_EQ(screen(), "riding");
  // The visited park's bots ride in its owner's look.
  ASSERT_EQ(db().Skaters.size(), 3u);
  for (const Skater* bot : {db().Skaters[1], db().Skaters[2]}) EXPECT_EQ(bot->UserWear, ownersWear);
  Frame();
  EXPECT_EQ(VisitFile::ReadTo(dir_.path(), "ab12").size(), 1u);  // the visit is on its way

  // Back home through the popup of the player's own entry: the question, then the own park again.
  Tap("btnMenu");
  Back();
  pop().ShowPopup(true, db().UserID, "Me", db().StrWear, db().dbTrick.StrTrick, nullptr);
  Frame();
  Tap("btnGoPark");
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_EQ(*dialogText(), "这里是我的公园.\n你想要返回我的公园嘛？");
  ASSERT_TRUE(Tap("btnYes"));
  EXPECT_EQ(db().gameMode, DB::MYPARK);
  EXPECT_EQ(screen(), "riding");
}

// A large folder is read over the frames after the browser opens; the tab on show then takes its parks.
TEST_F(OtherParkScreenTest, ALargeFolderIsReadWhileTheBrowserStaysOpen) {
  constexpr int kFiles = 2000;  // some 5 MB, twenty frames' reading
  for (int i = 0; i < kFiles; ++i) {
    char time[32];
    std::snprintf(time, sizeof time, "2026-12-%02d %02d:%02d:00", 1 + i / 1440, i / 60 % 24, i % 60);
    WriteText(SharedPark::FileOf(dir_.path(), std::string("p").append(std::to_string(i))), Shared(std::string("p").append(std::to_string(i)), time, 10).ToText());
  }
  StartOnMainMenu();
  ASSERT_TRUE(Tap("btnOtherPark"));
  ASSERT_TRUE(Tap("btnTabNew"));
  EXPECT_TRUE(browser().IsReading());
  EXPECT_FALSE(shown("txEmpty")) << "no note that the folder is empty while it is read";
  const auto firstName = [&] { return scene->Find("thmNew0")->FindChild("txThm")->GetComponent<kt::Text>()->text; };
  EXPECT_EQ(firstName(), "");
  for (int frame = 0; frame < 600 && browser().IsReading(); ++frame) Frame();
  EXPECT_FALSE(browser().IsReading());
  EXPECT_EQ(db().ListParkInfoNew.size(), SharedParkFolder::kMaxParks);
  EXPECT_EQ(db().ListParkInfoNew.front()[0], "p" + std::to_string(kFiles - 1));
  EXPECT_EQ(firstName(), "Mika");
}

// With seven visitors the list grows by two rows over its five-row window; a row opens the visitor's popup.
TEST_F(OtherParkScreenTest, TheVisitorListGrowsPastFiveRowsAndOpensThePopup) {
  for (int i = 0; i < 7; ++i)
    Visit(db().UserID, "v" + std::to_string(i), "2026-12-2" + std::to_string(i) + " 10:00:00", i).Write(dir_.path());
  StartOnMainMenu();
  ASSERT_TRUE(Tap("btnVisitor"));
  EXPECT_EQ(screen(), "visitors");
  auto& list = *static_cast<UIVisitor*>(screens->uiVisitor.get());
  EXPECT_FLOAT_EQ(list.goListContent->sizeDelta.y, 5 * 150.0f + 300.0f);
  EXPECT_EQ(text("txVisitorNum"), "7");
  EXPECT_FLOAT_EQ(at("barVisitor1").y - at("barVisitor0").y, -150.0f);
  ASSERT_TRUE(Tap("barVisitor0"));
  EXPECT_TRUE(pop().IsPop());
  EXPECT_EQ(text("txPopName"), "Visitor v6");
  EXPECT_TRUE(shown("goNotOpen"));  // v6 shares no park
  Back();
  EXPECT_EQ(screen(), "visitors");
  Back();
  EXPECT_EQ(screen(), "main-menu");
}

// The park editor's share button writes the player's park, saved, with a 512 x 512 picture of the frame.
TEST_F(OtherParkScreenTest, TheEditorsShareButtonWritesTheParkWithItsPicture) {
  StartOnMainMenu();
  // A drawn frame of a full HD screen, as a window gives one.
  scene->System<kt::FrameSource>().read = [] {
    return kt::Image{1920, 1080, std::vector<uint8_t>(1920 * 1080 * 3, 90)};
  };
  ASSERT_TRUE(Tap("btnEditPark"));
  ASSERT_TRUE(Tap("btnCapture"));
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_NE(dialogText()->find("Your park is shared"), std::string::npos);
  EXPECT_TRUE(shown("btnCapture"));  // the editor shows again after the picture's frame
  std::string error;
  std::ifstream in(SharedPark::FileOf(dir_.path(), db().UserID));
  const auto park = SharedPark::FromText(std::string(std::istreambuf_iterator<char>(in), {}), error);
  ASSERT_TRUE(park) << error;
  EXPECT_EQ(park->parkJson, ReadParkDocument(db().dbJib.JsonParkMy).document.ToJson());
  const auto picture = kt::Image::Decode(park->picture, SharedPark::kMaxPictureSide);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 512);
  EXPECT_EQ(picture->height, 512);
}

}  // namespace
