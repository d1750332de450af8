// The go-to-park popup's model in the game's own scene.
#include <gtest/gtest.h>

#include "appearance/Avater.h"
#include "appearance/SkaterEdit.h"
#include "otherparks/ShareFiles.h"
#include "park/UIOtherPark.h"
#include "park/UIPopGoPark.h"
#include "platform/ui/Image.h"
#include "ui/ScreensFixture.h"

namespace {

using share_files::kWear;
using share_files::Tricks;

class PopupModelTest : public ScreensTest {
 protected:
  UIPopGoPark& pop() { return *static_cast<UIOtherPark*>(screens->uiOtherPark.get())->uiPopGoPark; }
};

// The scene's own model dresses for the skater shown, stands apart from the park's riders and is pictured
// once per skater.
TEST_F(PopupModelTest, ThePopupsModelWearsTheShownSkatersLookOutsideThePark) {
  Start();
  const size_t riders = db().Skaters.size();
  auto* model = dynamic_cast<SkaterEdit*>(pop().skaterEdit.get());
  ASSERT_NE(model, nullptr);
  const std::string hoodedWoman = "1,5,9,3,2,6,2,3,2,2,3,1,2,0,1,0,1";
  pop().ShowPopup(true, "a1", "A", hoodedWoman, Tricks(), nullptr);
  Frame(2);
  EXPECT_EQ(model->numCurrentPerson, 1);
  EXPECT_EQ(model->avater->numCurrentTexTops, 9);
  EXPECT_EQ(model->GetComponent<Skater>(), nullptr);
  EXPECT_FALSE(model->gameObject().activeInHierarchy());
  EXPECT_EQ(db().Skaters.size(), riders);
  const std::shared_ptr<kt::Texture> picture = pop().imgModel->sprite;
  ASSERT_NE(picture, nullptr);
  pop().ToPopClose();
  pop().ShowPopup(true, "a1", "A", hoodedWoman, Tricks(), nullptr);
  Frame(2);
  EXPECT_EQ(pop().imgModel->sprite, picture);
  pop().ShowPopup(true, "b2", "B", kWear, Tricks(), nullptr);
  Frame(2);
  EXPECT_EQ(model->numCurrentPerson, 0);
  EXPECT_NE(pop().imgModel->sprite, picture);
}

}  // namespace
