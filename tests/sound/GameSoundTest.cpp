// The game sound on "Attach" as the rider, the battle and the draw use it, read back from its channels.
#include "skater/GameSound.h"

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "core/ProfileFixture.h"
#include "platform/audio/AudioChannel.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/shell/BKMusic.h"
#include "platform/shell/BrawnManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFactory.h"
#include "support/TestProfile.h"

namespace {

// Every test gets a fresh scene with one GameSound in it, calls that component directly and reads
// the result from its public channels. Time passes only through Frames, so a check made straight
// after a call sees what the call itself did, while one made after Frames also includes the
// per-frame update.
class GameSoundTest : public ProfileTest {
 protected:
  // The component is added last, once the profile and the content are in place, and no frame has
  // run when a test body starts.
  void SetUp() override {
    ProfileTest::SetUp();
    RegisterContent();
    sound = &scene.CreateObject("Attach").AddComponent<GameSound>();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(1.0f / 60.0f);
  }
  // The pointer is compared by identity with what a channel is sounding, so this relies on
  // repeated loads of one path giving the same clip object.
  static const kt::AudioClip* Sound(const std::string& path) {
    return kt::Resources::Load<kt::AudioClip>(path).get();
  }
  // Looks at these five channels and no others; a channel added to GameSound must be added here
  // too, or the tests with the sound off would not notice it playing.
  bool AnythingPlays() const {
    for (const kt::AudioChannel* c :
         {sound->audioSe, sound->audioSeRide, sound->audioBgmWait, sound->audioBgmBattle, sound->audioBgmGacha})
      if (c->isPlaying()) return true;
    return false;
  }

  kt::test::LinkedScene scene{"SoloPark"};
  // Owned by the "Attach" object in the scene, so it must not be used beyond the scene's life or
  // deleted here.
  GameSound* sound = nullptr;
};

TEST_F(GameSoundTest, EveryEffectPlaysItsSoundOnTheEffectChannelAtItsVolume) {
  // The name passed to put is not always the file's name: "randingForward" plays idle2 and "brake"
  // plays brake2.
  const struct {
    const char* name;
    const char* path;
    float volume;
  } effects[] = {
      {"ollie", "Sounds/ollie", 0.5f},        {"randing", "Sounds/randing", 1.0f},
      {"rand", "Sounds/rand", 0.8f},          {"randingForward", "Sounds/idle2", 0.2f},
      {"brake", "Sounds/brake2", 0.3f},       {"rail", "Sounds/rail", 1.0f},
      {"railto", "Sounds/railto", 0.01f},     {"slide", "Sounds/slide3", 0.5f},
      {"noslide", "Sounds/noslide2", 1.0f},   {"fallover", "Sounds/fallover2", 1.0f},
      {"edge", "Sounds/edge", 1.0f},          {"run", "Sounds/running", 0.05f},
      {"seChi", "Sounds/seChi", 1.0f},        {"seShu", "Sounds/seShu", 1.0f},
      {"seCoin", "Sounds/seCoin", 1.0f},
  };
  for (const auto& e : effects) {
    sound->put(e.name, e.volume);
    // Without this check a missing clip would be null and could match a channel that sounds
    // nothing.
    ASSERT_NE(Sound(e.path), nullptr) << e.path;
    EXPECT_EQ(sound->audioSe->sounding(), Sound(e.path)) << e.name;
    EXPECT_FLOAT_EQ(sound->audioSe->volume(), e.volume) << e.name;
    EXPECT_FALSE(sound->audioSe->looping()) << e.name;
  }
  // Any other name plays nothing, and still cuts what played.
  sound->put("kickflip", 1.0f);
  EXPECT_FALSE(sound->audioSe->isPlaying());
}

TEST_F(GameSoundTest, ASecondEffectCutsTheFirstAndPlaysFromItsStartAtPitchOne) {
  sound->put("rail", 1.0f);
  // Leaves the channel away from its defaults, at about volume 0.6 and pitch 0.93, so the checks
  // at the end show that the next put resets both.
  sound->switchGrind(3.0f);
  Frames(30);
  ASSERT_TRUE(sound->audioSe->isPlaying());
  EXPECT_GT(sound->audioSe->time(), 0.4);
  sound->put("railto", 1.0f);
  EXPECT_EQ(sound->audioSe->sounding(), Sound("Sounds/railto"));
  EXPECT_DOUBLE_EQ(sound->audioSe->time(), 0.0);
  EXPECT_FLOAT_EQ(sound->audioSe->volume(), 1.0f);
  EXPECT_FLOAT_EQ(sound->audioSe->pitch(), 1.0f);
}

TEST_F(GameSoundTest, PushesSoundLighterAboveSpeedThree) {
  const struct {
    float speed;
    const char* path;
    // Speed 3 itself still takes the heavier push; the lighter clip needs more than that, hence
    // the pair 3.0 and 3.01.
    float volume;
  } pushes[] = {{0.0f, "Sounds/pushOnly", 0.3f}, {3.0f, "Sounds/pushOnly", 0.3f}, {3.01f, "Sounds/pushOnly2", 0.1f}};
  for (const auto& p : pushes) {
    sound->pushAdjust(p.speed);
    EXPECT_EQ(sound->audioSe->sounding(), Sound(p.path)) << p.speed;
    EXPECT_FLOAT_EQ(sound->audioSe->volume(), p.volume) << p.speed;
  }
}

TEST_F(GameSoundTest, RollingFollowsTheSpeedUpToTheChannelsLimitAndRestartsWhenItEnds) {
  const struct {
    // The volume is 0.03 times the level: 13 gives 0.39 and 33.3 gives 0.999, while 40 would give
    // 1.2 and is held at 1.
    float level, volume;
  } rolls[] = {{10.0f, 0.3f}, {13.0f, 0.39f}, {33.3f, 0.999f}, {40.0f, 1.0f}};
  for (const auto& r : rolls) {
    sound->switchRide(true, r.level);
    EXPECT_NEAR(sound->audioSeRide->volume(), r.volume, 1e-5f) << r.level;
    EXPECT_EQ(sound->audioSeRide->sounding(), sound->clipRide.get());
  }
  // The loop is a one-shot that the next step starts again once it has ended.
  Frames(static_cast<int>(sound->clipRide->length() * 60.0) + 2);
  // The frames just run are the clip's length at 60 per second, rounded down, plus 2, which
  // carries playback past the end despite the rounding.
  EXPECT_FALSE(sound->audioSeRide->isPlaying());
  sound->switchRide(true, 10.0f);
  EXPECT_TRUE(sound->audioSeRide->isPlaying());
  EXPECT_DOUBLE_EQ(sound->audioSeRide->time(), 0.0);
  sound->switchRide(false, 10.0f);
  EXPECT_FALSE(sound->audioSeRide->isPlaying());
}

TEST_F(GameSoundTest, GrindingIsLouderAndHigherTheFasterUpToSpeedFour) {
  const struct {
    // Volume is 0.2 times the speed and pitch is 0.9 plus 0.01 times the speed, with the speed
    // capped at 4: at 2 that is 0.4 and 0.92, and 12 gives the same as 4.
    float speed, volume, pitch;
  } grinds[] = {{0.0f, 0.0f, 0.9f}, {2.0f, 0.4f, 0.92f}, {4.0f, 0.8f, 0.94f}, {12.0f, 0.8f, 0.94f}};
  // switchGrind only tunes what the effect channel is already playing, so the rail sound has to be
  // started first.
  sound->put("rail", 1.0f);
  for (const auto& g : grinds) {
    sound->switchGrind(g.speed);
    EXPECT_NEAR(sound->audioSe->volume(), g.volume, 1e-6f) << g.speed;
    EXPECT_NEAR(sound->audioSe->pitch(), g.pitch, 1e-6f) << g.speed;
  }
  EXPECT_EQ(sound->audioSe->sounding(), Sound("Sounds/rail"));
}

TEST_F(GameSoundTest, WithTheSoundOffNothingPlaysAndNothingMissedIsReplayed) {
  db().IsSound = false;
  sound->put("ollie", 0.5f);
  sound->pushAdjust(2.0f);
  sound->switchRide(true, 10.0f);
  sound->StartWait();
  sound->StartBattle();
  sound->StartGacha();
  kt::test::TestShell().music.PlaySound("Sounds/seCoin");
  Frames(2);
  EXPECT_FALSE(AnythingPlays());
  // Requests made while the sound was off are dropped, not queued, so turning it on again must
  // leave the channels silent.
  db().IsSound = true;
  Frames(2);
  EXPECT_FALSE(AnythingPlays());
}

TEST_F(GameSoundTest, SwitchingTheSoundOffSilencesWhatPlays) {
  sound->put("rail", 1.0f);
  sound->switchRide(true, 10.0f);
  sound->StartBattle();
  Frames(1);
  ASSERT_TRUE(AnythingPlays());
  db().IsSound = false;
  // The switch is just a profile value here; the component gets one frame to act on it.
  Frames(1);
  EXPECT_FALSE(AnythingPlays());
}

TEST_F(GameSoundTest, TheWaitingMusicStopsEvenWithTheSoundOff) {
  sound->StartWait();
  db().IsSound = false;
  // No frame runs after the switch, so the silence has to come from EndWait itself, which
  // therefore must stop the music whatever the setting.
  sound->EndWait();
  EXPECT_FALSE(sound->audioBgmWait->isPlaying());
}

TEST_F(GameSoundTest, TheWaitingMusicStartsSomewhereInTheTrackAndFadesInDuringABattle) {
  // The start position is random; twenty fixed seeds sample the range repeatably, and with no
  // frame in between, time() is still the start position.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    kt::test::TestRandom().Seed(seed);
    sound->StartWait();
    EXPECT_GE(sound->audioBgmWait->time(), 5.0);
    EXPECT_LE(sound->audioBgmWait->time(), 100.0);
  }
  EXPECT_TRUE(sound->audioBgmWait->looping());
  EXPECT_FLOAT_EQ(sound->audioBgmWait->volume(), 0.0f);
  // Outside a battle it stays silent.
  Frames(10);
  EXPECT_FLOAT_EQ(sound->audioBgmWait->volume(), 0.0f);
  // In a battle it rises by 0.002 a frame up to 0.2 (about 100 frames), and no further.
  db().gameMode = DB::BATTLE;
  Frames(50);
  EXPECT_NEAR(sound->audioBgmWait->volume(), 0.1f, 1e-4f);
  Frames(100);
  // Rounding can leave the volume a hair under 0.2 and let one more step through, to about 0.202;
  // the tolerance allows that single step and no second one.
  EXPECT_NEAR(sound->audioBgmWait->volume(), 0.2f, 0.0021f);
  EXPECT_GE(sound->audioBgmWait->volume(), 0.2f);
}

TEST_F(GameSoundTest, TheBattleMusicStartsOnePointOneSecondsInAndLoops) {
  sound->StartBattle();
  EXPECT_EQ(sound->audioBgmBattle->sounding(), Sound("Sounds/bgmBattle"));
  EXPECT_NEAR(sound->audioBgmBattle->time(), 1.1, 1e-9);
  EXPECT_TRUE(sound->audioBgmBattle->looping());
}

TEST_F(GameSoundTest, TheDrawMusicGoesBackToItsStartAtFifteenSecondsInTheOwnPark) {
  sound->StartGacha();
  Frames(60 * 15 + 30);  // 15.5 s
  ASSERT_TRUE(sound->audioBgmGacha->isPlaying());
  // 15.5 s of playing with a jump back at 15 s leaves the track at about 0.5 s.
  EXPECT_LT(sound->audioBgmGacha->time(), 1.0);
  // Elsewhere it plays on to its end.
  db().gameMode = DB::OTHERPARK;
  Frames(60 * 15);
  // From about 0.5 s another 15 s leads to about 15.5 s, which is reached only if the jump back
  // does not happen here.
  EXPECT_GT(sound->audioBgmGacha->time(), 15.0);
  sound->EndGacha();
  EXPECT_FALSE(sound->audioBgmGacha->isPlaying());
}

TEST_F(GameSoundTest, CoinsSpentOrWonRing) {
  for (int change : {+100, -30}) {
    // Puts another clip on the channel first; otherwise the second pass could succeed on the coin
    // sound left from the first.
    sound->put("ollie", 0.5f);
    if (change > 0) kt::test::TestShell().wallet.AddCoins(change);
    else kt::test::TestShell().wallet.DelCoins(-change);
    EXPECT_EQ(sound->audioSe->sounding(), Sound("Sounds/seCoin")) << change;
  }
}

TEST_F(GameSoundTest, StopSilencesTheEffectsAndTheRollingButNotTheMusic) {
  sound->put("rail", 1.0f);
  sound->switchRide(true, 8.0f);
  sound->StartBattle();
  sound->stop();
  EXPECT_FALSE(sound->audioSe->isPlaying());
  EXPECT_FALSE(sound->audioSeRide->isPlaying());
  EXPECT_TRUE(sound->audioBgmBattle->isPlaying());
}

// Every button's click chimes once its own listeners have run, at the settings' effects volume; a game
// control that does not announce its clicks (the ollie button) stays quiet.
TEST_F(GameSoundTest, EveryButtonClickChimesAndTheVolumesScaleTheSound) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "canvas", 0);
  kt::Button& add = kt::ui::CreateButton(canvas, "btnAddX", "+", {100.0f, 100.0f});
  kt::Button& ollie = kt::ui::CreateButton(canvas, "btnOllie", "OLLIE", {100.0f, 100.0f});
  ollie.announcesClick = false;
  // The quiet button is clicked first, while the effect channel has played nothing; after the
  // other button's chime this check would prove nothing.
  ASSERT_TRUE(ollie.Click());
  Frames(1);
  EXPECT_FALSE(sound->audioSe->isPlaying());
  ASSERT_TRUE(add.Click());
  Frames(1);
  EXPECT_EQ(sound->audioSe->sounding(), Sound("Sounds/seChi"));
  EXPECT_FLOAT_EQ(sound->audioSe->volume(), GameSound::kChimeVolume);

  // Music comes first, then effects. Each scales the volume a sound asks for: rail at 1.0 comes
  // out at 0.25, and the battle music at half its own volume.
  sound->SetVolumes({0.5f, 0.25f});
  sound->put("rail", 1.0f);
  EXPECT_FLOAT_EQ(sound->audioSe->volume(), 0.25f);
  sound->StartBattle();
  EXPECT_FLOAT_EQ(sound->audioBgmBattle->volume(), GameSound::kBattleVolume * 0.5f);
  // The settings keep them.
  SoundVolumes{0.3f, 0.8f}.Save();
  // The loaded values must be the saved pair, not the 0.5 and 0.25 still set on the component.
  const SoundVolumes stored = SoundVolumes::Load();
  EXPECT_FLOAT_EQ(stored.music, 0.3f);
  EXPECT_FLOAT_EQ(stored.effects, 0.8f);
}

}  // namespace
