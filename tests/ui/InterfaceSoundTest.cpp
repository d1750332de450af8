// The menus' buttons chime through the game sound.
#include "platform/audio/AudioChannel.h"
#include "platform/resources/Resources.h"
#include "skater/GameSound.h"
#include "support/TestProfile.h"
#include "ui/ScreensFixture.h"

namespace {

TEST_F(ScreensTest, AMenuChoiceChimesOnTheEffectChannel) {
  Start();
  auto* sound = scene->Find("Attach")->GetComponent<GameSound>();
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(Tap("btnMenu"));
  ASSERT_TRUE(Tap("btnBack"));
  EXPECT_EQ(sound->audioSe->sounding(), kt::Resources::Load<kt::AudioClip>("Sounds/seChi").get());
  // With the sound off the menus are silent.
  kt::test::TestProfile().IsSound = false;
  Frame();
  ASSERT_TRUE(Tap("btnBack"));
  EXPECT_FALSE(sound->audioSe->isPlaying());
}

}  // namespace
