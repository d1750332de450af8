// The other-parks browser decodes a place's picture beside the game once the place comes into the list's
// window, never all of them at once when a tab is built.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "otherparks/ShareFiles.h"
#include "otherparks/SmallPicture.h"
#include "park/UIOtherPark.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "ui/ScreensFixture.h"

namespace {

class ParkPicturesTest : public ScreensTest {
 protected:
  // The new tab's 48 parks, newest first, each with a picture but the second.
  void SetUp() override {
    ScreensTest::SetUp();
    const std::vector<uint8_t> jpeg = share_files::SmallPicture(8);
    for (int i = 0; i < UIOtherPark::kNewPlaces; ++i) {
      char time[32];
      std::snprintf(time, sizeof time, "2026-12-24 10:%02d:00", 59 - i);
      SharedPark park = share_files::Shared(std::string("p").append(std::to_string(i)), time);
      if (i != 1) park.picture = jpeg;
      park.Write(dir_.path());
    }
    Start();
    Tap("btnMenu");
    Back();
    Tap("btnOtherPark");
    Tap("btnTabNew");
  }
  const std::vector<kt::Image*>& places() { return static_cast<UIOtherPark*>(screens->uiOtherPark.get())->imgThms; }
  bool pictured(size_t i) { return places().at(i)->sprite != nullptr; }
  // Lets frames pass until `ready` holds, or 30 s of the wall clock have; whether it holds.
  bool framesUntil(const std::function<bool()>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ready() && std::chrono::steady_clock::now() < deadline) Frame();
    return ready();
  }
  static constexpr size_t kInView = 3 * UIOtherPark::kColumns;  // the window shows three rows at the top
};

TEST_F(ParkPicturesTest, ThePlacesInViewGetTheirPicturesAndNoOthers) {
  ASSERT_EQ(places().size(), 48u);
  ASSERT_TRUE(framesUntil([&] {
    for (size_t i = 0; i < kInView; ++i)
      if (i != 1 && !pictured(i)) return false;
    return true;
  }));
  EXPECT_EQ(places()[0]->sprite->width, 8);
  Frame(10);
  EXPECT_FALSE(pictured(1));
  for (size_t i = kInView; i < places().size(); ++i) EXPECT_FALSE(pictured(i)) << i;
}

TEST_F(ParkPicturesTest, APlaceScrolledIntoViewGetsItsPicture) {
  Frame();  // the list is laid out
  ASSERT_GT(scene->Find("goNewList")->GetComponent<kt::ScrollList>()->Scroll({0.0f, 4000.0f}).y, 0.0f);  // to the end
  ASSERT_TRUE(framesUntil([&] { return pictured(47); }));
  EXPECT_TRUE(pictured(kInView * 3));  // the last three rows
  EXPECT_FALSE(pictured(5 * UIOtherPark::kColumns));  // a row the list went past
}

}  // namespace
