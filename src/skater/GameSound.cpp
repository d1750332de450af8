/*
 * Plays the rider's effects and the background music through six channels created in Awake, so the
 * other methods need Awake to have run. Short effects share one channel, the rolling sound has its
 * own, and each piece of music has one. Update runs the changes that take time: it fades in the
 * waiting music, rewinds the draw music and picks the free music from game mode and rider state.
 * Nearly every entry point first checks the profile's sound switch, and Update silences all
 * channels while it is off.
 */
#include "skater/GameSound.h"
#include "core/ProfileLink.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/DB.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioSystem.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Application.h"
#include "platform/scene/Random.h"
#include "platform/scene/RandomLink.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/ui/UiSystem.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"

namespace {

struct Effect {
  // Views a string literal, so it never dangles; lookups compare by content.
  std::string_view name;
  std::string path;
};
// The riding effects by name and the sound each plays.
const std::array<Effect, 12>& Effects() {
  static const std::array<Effect, 12> effects{{
      {"ollie", "Sounds/ollie"},
      {"randing", "Sounds/randing"},
      {"rand", "Sounds/rand"},
      {"randingForward", "Sounds/idle2"},
      {"brake", "Sounds/brake2"},
      {"rail", "Sounds/rail"},
      {"railto", "Sounds/railto"},
      {"slide", "Sounds/slide3"},
      {"noslide", "Sounds/noslide2"},
      {"fallover", "Sounds/fallover2"},
      {"edge", "Sounds/edge"},
      {"run", "Sounds/running"},
  }};
  return effects;
}

const std::string kPushSlow = "Sounds/pushOnly", kPushFast = "Sounds/pushOnly2";

std::shared_ptr<const kt::AudioClip> Clip(const std::string& path) {
  return kt::Resources::Load<kt::AudioClip>(path);
}

bool SoundOn(const DB& profile) { return profile.IsSound; }

}  // namespace

void GameSound::Awake() {
  kt::AudioSystem& audio = scene().System<kt::AudioSystem>();
  audioSe = &audio.CreateChannel();
  audioSeRide = &audio.CreateChannel();
  audioBgmWait = &audio.CreateChannel();
  audioBgmBattle = &audio.CreateChannel();
  audioBgmGacha = &audio.CreateChannel();
  audioBgmFree = &audio.CreateChannel();
  audioBgmWait->loop = true;
  audioBgmBattle->loop = true;
  audioBgmFree->loop = true;
  // Must follow the channel creation above, because SetVolumes dereferences the music channels.
  SetVolumes(SoundVolumes::Load());
  clipRide = Clip("Sounds/ride");
  clipSeChi = Clip("Sounds/seChi");
  clipSeShu = Clip("Sounds/seShu");
  clipSeCoin = Clip("Sounds/seCoin");
  kt::ShellOf(*this).music.player = [this](const std::string& path) { playEffect(path); };
  playsShellSounds_ = true;
  coinListener_ = kt::ShellOf(*this).wallet.onChanged.AddListener([this](int) { put("seCoin", kCoinVolume); });
  // Once the click has been handled, so that a screen change that hushes the rider does not cut the chime.
  clickListener_ = scene().System<kt::UiSystem>().clicked.AddListener(
      [this] { Invoke("seChi", 0.0f, [this] { put("seChi", kChimeVolume); }); });
}

// Effect volumes are not touched here: each effect call multiplies by volumes_.effects itself, so
// a new setting is heard from the next call on.
void GameSound::SetVolumes(const SoundVolumes& volumes) {
  volumes_ = volumes;
  audioBgmBattle->SetVolume(kBattleVolume * volumes_.music);
  audioBgmGacha->SetVolume(kDrawVolume * volumes_.music);
  audioBgmFree->SetVolume(kFreeVolume * volumes_.music);
  // The waiting music is only ever lowered here; raising it is left to the fade in Update, so a
  // changed setting cannot jump a fade that is still running.
  audioBgmWait->SetVolume(std::min(audioBgmWait->volume(), kWaitVolume * volumes_.music));
}

// A copy makes its own channels when it wakes and leaves the shell's player to the original.
GameSound::GameSound(const GameSound& other) : Behaviour(other), SkaterSound(other) {}

// The player and both listeners capture this, so one left behind would call into a destroyed
// object.
GameSound::~GameSound() {
  if (playsShellSounds_) kt::ShellOf(*this).music.player = nullptr;
  if (coinListener_) kt::ShellOf(*this).wallet.onChanged.RemoveListener(coinListener_);
  // The scene's objects go before its systems: the UI still hears the removal.
  if (clickListener_) scene().System<kt::UiSystem>().clicked.RemoveListener(clickListener_);
}

// Sets no volume or pitch: the clip plays with whatever audioSe was last given, which is why put
// and pushAdjust set the volume before calling PlaySound.
void GameSound::playEffect(const std::string& path) {
  if (!SoundOn(ProfileOf(*this))) return;
  if (auto clip = Clip(path)) audioSe->PlayOneShot(std::move(clip));
}

void GameSound::Update() {
  if (!SoundOn(ProfileOf(*this))) {
    silence();
    return;
  }
  const int32_t mode = ProfileOf(*this).gameMode;
  // The step is added per frame, not per second, so the fade's length depends on the frame rate.
  if (mode == DB::BATTLE && audioBgmWait->isPlaying() && audioBgmWait->volume() < kWaitVolume * volumes_.music)
    audioBgmWait->SetVolume(audioBgmWait->volume() + kWaitFadeStep);
  if (mode == DB::MYPARK && audioBgmGacha->time() > kDrawLoopSeconds) audioBgmGacha->SetTime(0.0);
  followFreeTrack();
}

// Null means no free music: outside the park, while the draw music plays, or before there is a
// first rider.
const char* GameSound::freeTrack() const {
  const DB& db = ProfileOf(*this);
  if (db.gameMode != DB::MYPARK || audioBgmGacha->isPlaying() || db.Skaters.empty() || !db.Skaters[0]) return nullptr;
  const Skater& player = *db.Skaters[0];
  const bool posing = player.skst && player.skst->state == SkaterState::State::POSE;
  return posing ? "Sounds/bgmMenu" : "Sounds/bgmPark";
}

void GameSound::followFreeTrack() {
  // A scene about to be replaced starts no music: the next scene's would cut it off a frame later.
  if (kt::Application::sceneRequested()) return;
  const char* track = freeTrack();
  // Compares addresses, not text. That works because freeTrack returns null or one of two
  // literals; a path built at run time would look new each frame and restart the music.
  if (track == freeTrack_) return;
  freeTrack_ = track;
  if (!track) {
    audioBgmFree->Stop();
    return;
  }
  audioBgmFree->clip = Clip(track);
  audioBgmFree->Play();
}

// Turning the sound off in the settings silences what still plays; nothing missed is replayed later.
void GameSound::silence() {
  for (kt::AudioChannel* channel : {audioSe, audioSeRide, audioBgmWait, audioBgmBattle, audioBgmGacha, audioBgmFree})
    if (channel->isPlaying()) channel->Stop();
  freeTrack_ = nullptr;  // back on, the free music starts again
}

// Stops the shared channel first, so a new effect cuts off the last one; an unknown name therefore
// still silences it and plays nothing.
void GameSound::put(std::string_view clip, float v) {
  if (!SoundOn(ProfileOf(*this))) return;
  audioSe->Stop();
  audioSe->SetVolume(v * volumes_.effects);
  // Undoes the pitch that switchGrind may have left on this channel.
  audioSe->SetPitch(1.0f);
  const auto& effects = Effects();
  const auto effect = std::find_if(effects.begin(), effects.end(), [&](const Effect& e) { return e.name == clip; });
  if (effect != effects.end()) kt::ShellOf(*this).music.PlaySound(effect->path);
  else if (clip == "seChi") audioSe->PlayOneShot(clipSeChi);
  else if (clip == "seShu") audioSe->PlayOneShot(clipSeShu);
  else if (clip == "seCoin") audioSe->PlayOneShot(clipSeCoin);
}

// Fast pushes use another clip at a lower volume: at 3.0 the slow clip plays at 0.3, just above it
// the fast one at 0.1, both times the effects setting.
void GameSound::pushAdjust(float velmag) {
  if (!SoundOn(ProfileOf(*this))) return;
  const bool fast = velmag > 3.0f;
  audioSe->SetVolume((fast ? 0.1f : 0.3f) * volumes_.effects);
  kt::ShellOf(*this).music.PlaySound(fast ? kPushFast : kPushSlow);
}

void GameSound::switchRide(bool isr, float velmag) {
  if (!SoundOn(ProfileOf(*this))) return;
  if (!isr) {
    if (audioSeRide->isPlaying()) audioSeRide->Stop();
    return;
  }
  audioSeRide->SetVolume(velmag * 0.03f * volumes_.effects);
  // Started again only once the clip has run out, so repeated calls while riding keep the sound
  // going and merely update its volume.
  if (!audioSeRide->isPlaying()) audioSeRide->PlayOneShot(clipRide);
}

// Starts no sound, only reshapes what audioSe is playing. Speed counts up to 4: a velmag of 6
// gives volume 0.8 times the effects setting and pitch 0.94.
void GameSound::switchGrind(float velmag) {
  if (!SoundOn(ProfileOf(*this))) return;
  const float m = std::min(velmag, 4.0f);
  audioSe->SetVolume(m * 0.2f * volumes_.effects);
  audioSe->SetPitch(0.9f + m * 0.01f);
}

void GameSound::stop() {
  if (!SoundOn(ProfileOf(*this))) return;
  audioSe->Stop();
  audioSeRide->Stop();
}

void GameSound::StartWait() {
  if (!SoundOn(ProfileOf(*this))) return;
  audioBgmWait->clip = Clip("Sounds/bgmWait");
  // Starts silent; Update raises the volume while the mode is BATTLE.
  audioBgmWait->SetVolume(0.0f);
  audioBgmWait->Play(kt::RandomOf(*this).Range(5.0f, 100.0f));
}

// Has no sound check, so it stops the channel even with sound switched off.
void GameSound::EndWait() { audioBgmWait->Stop(); }

void GameSound::StartBattle() {
  if (!SoundOn(ProfileOf(*this))) return;
  audioBgmBattle->clip = Clip("Sounds/bgmBattle");
  audioBgmBattle->Play(1.1);
}

void GameSound::StartGacha() {
  if (!SoundOn(ProfileOf(*this))) return;
  audioBgmGacha->clip = Clip("Sounds/bgmGacha");
  audioBgmGacha->Play();
}

// Once this channel stops, freeTrack can name a track again, so the next Update in the park brings
// the free music back.
void GameSound::EndGacha() {
  if (!SoundOn(ProfileOf(*this))) return;
  audioBgmGacha->Stop();
}
