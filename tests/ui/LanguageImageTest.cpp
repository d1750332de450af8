#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "support/TestProfile.h"
#include "ui/LanguageImageComponent.h"

namespace {

// The image shows the Chinese picture for the Chinese interface and the English one otherwise; without an
// image set it takes the one on its own object.
TEST(LanguageImage, FollowsTheInterfaceLanguage) {
  kt::test::LinkedScene scene("images");
  kt::GameObject& o = scene.CreateObject("banner");
  kt::Image& image = o.AddComponent<kt::Image>();
  auto& swap = o.AddComponent<LanguageImageComponent>();
  swap.ChineseSprite = std::make_shared<kt::Texture>();
  swap.EnglishSprite = std::make_shared<kt::Texture>();
  swap.ChangLanguage(kt::LanguageManager::Chinese);
  EXPECT_EQ(swap.mImage, &image);
  EXPECT_EQ(image.sprite, swap.ChineseSprite);
  swap.ChangLanguage(kt::LanguageManager::English);
  EXPECT_EQ(image.sprite, swap.EnglishSprite);
}

}  // namespace
