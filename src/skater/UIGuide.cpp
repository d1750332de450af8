/*
 * Follows the rider frame by frame and ticks goals off a checklist. Start wires the buttons and
 * opens the list unless the store holds the flag that Close writes. While the list shows, Update
 * reads the rider's speed, state and grind and passes each success to tick, which rewrites the
 * lines and, at the last goal, schedules Close. The countdown railLook_ paces the refresh of the
 * goals and the rail's direction, and setLanguage zeroes it to force one.
 */
#include "skater/UIGuide.h"
#include "core/ProfileLink.h"

#include <cmath>
#include <string>

#include "core/DB.h"
#include "core/ProfileKeys.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "skater/HudLayout.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterState.h"

namespace {

using State = SkaterState::State;

// The goals in both languages, in the order of UIGuide::Goal.
struct GoalText {
  const char* english;
  const char* japanese;
};
constexpr GoalText kGoalTexts[UIGuide::kGoals] = {
    {"Push to full speed (left stick up)", "全速までプッシュ（左スティックを上へ）"},
    {"Ollie: hold OLLIE, let go to jump", "オーリー：オーリーボタンを押して離すとジャンプ"},
    {"Land a trick (MENU > TRICKS picks the next)", "トリックを決める（次の技はメニュー＞トリックで選ぶ）"},
    {"Grind a rail: ollie onto it", "レールでグラインド：オーリーで乗る"},
    {"Open the MENU", "メニューを開く"},
};
constexpr GoalText kPushLeftHanded = {"Push to full speed (right stick up)", "全速までプッシュ（右スティックを上へ）"};
constexpr GoalText kRail = {"Nearest rail", "一番近いレール"};
constexpr const char* kTick = "✓  ";
constexpr const char* kOpen = "○  ";
// Eight ways, clockwise from straight ahead.
constexpr const char* kArrows[] = {"↑", "↗", "→", "↘", "↓", "↙", "←", "↖"};

bool Japanese(const DB& profile) { return profile.Lang == "ja"; }

}  // namespace

void UIGuide::Start() {
  // Listeners add up, so wiring them again on a second Start would run each handler twice per
  // click.
  if (!wired_) {
    wired_ = true;
    btnGuideSkip->onClick.AddListener([this] { Close(); });
    btnMenu->onClick.AddListener([this] { tick(Menu); });
    btnGuideLangEn->onClick.AddListener([this] { setLanguage("en"); });
    btnGuideLangJa->onClick.AddListener([this] { setLanguage("ja"); });
  }
  if (kt::PreferenceStore::Player().GetInt(profile_keys::kGuideShown, 0) != 1) Open();
}

void UIGuide::Open() {
  done_.fill(false);
  sawOllie_ = false;
  railLook_ = 0.0f;
  open_ = true;
  showGoals();
}

void UIGuide::Close() {
  open_ = false;
  goGuide->SetActive(false);
  // Skipping during the wait after the last goal leaves a delayed close pending, which could
  // otherwise shut a guide reopened meanwhile.
  CancelInvoke("closeGuide");
  kt::PreferenceStore::Player().SetInt(profile_keys::kGuideShown, 1);
}

void UIGuide::setLanguage(const char* lang) {
  DB& db = ProfileOf(*this);
  db.SetLanguage(lang);
  db.SaveSettings();
  showGoals();
  // The rail's line is written in findRail alone, so a zero countdown makes the next Update that
  // shows the guide redo it in the new language.
  railLook_ = 0.0f;
}

void UIGuide::tick(Goal goal) {
  // Update reports a goal on every frame its condition holds. Dropping the repeats keeps the
  // delayed close from being scheduled again and again.
  if (done_[goal] || !open_) return;
  done_[goal] = true;
  showGoals();
  for (bool d : done_)
    if (!d) return;
  Invoke("closeGuide", kDoneSeconds, [this] { Close(); });
}

void UIGuide::showGoals() {
  const bool japanese = Japanese(ProfileOf(*this));
  for (int g = 0; g < kGoals; ++g) {
    const GoalText& goal = g == Push && layout->mirrored() ? kPushLeftHanded : kGoalTexts[g];
    txGoals[g]->text = std::string(done_[g] ? kTick : kOpen) + (japanese ? goal.japanese : goal.english);
  }
}

void UIGuide::Update() {
  if (!skater) return;
  // Only in the own park: battles and others' parks have no menu to open, and their own screens.
  const bool shows = open_ && ProfileOf(*this).gameMode == DB::MYPARK;
  if (goGuide->activeSelf() != shows) goGuide->SetActive(shows);
  if (!shows) return;
  const State s = skater->skst ? skater->skst->state : State::DEFAULT;
  const glm::vec3 v = skater->Rigi ? skater->Rigi->velocity() : glm::vec3(0.0f);
  // Height is left out, so falling fast does not count as pushing.
  if (std::hypot(v.x, v.z) >= kFullSpeed) tick(Push);
  if (s == State::OLLIE) {
    tick(Ollie);
    sawOllie_ = true;
  }
  // The flag stays set until Open, so the landing may come many frames after the ollie.
  if (sawOllie_ && s == State::RANDING) tick(Land);
  if (skater->grind && skater->grind->grindType != SkaterGrind::GrindType::NONE) tick(Grind);
  railLook_ -= scene().time().deltaTime;
  if (railLook_ <= 0.0f) {
    railLook_ = kRailLookSeconds;
    showGoals();  // the language or the hand may have changed meanwhile
    findRail();
  }
}

void UIGuide::findRail() {
  const glm::vec3 at = skater->transform().position();
  float nearest = 0.0f;
  glm::vec3 to(0.0f);
  for (const kt::GameObject* rail : scene().FindGameObjectsWithTag("GrindCollider")) {
    const glm::vec3 d = rail->transform().position() - at;
    const float distance = std::hypot(d.x, d.z);
    if (nearest == 0.0f || distance < nearest) {
      nearest = distance;
      to = d;
    }
  }
  if (nearest == 0.0f) {
    txGuideRail->text.clear();
    return;
  }
  // The way relative to the rider's heading, in eighths of a turn.
  const float turn = glm::degrees(std::atan2(to.x, to.z)) - skater->transform().eulerAngles().y;
  // The remainder lies within -180 to 180, so rounding gives -4 to 4, and adding 8 keeps the index
  // from going negative. A rail at -90 degrees gives -2, then 6, the left arrow; one at 200
  // becomes -160, then -4, then 4, the arrow straight back.
  const int way = static_cast<int>(std::lround(std::remainder(turn, 360.0f) / 45.0f) + 8) % 8;
  txGuideRail->text = std::string(Japanese(ProfileOf(*this)) ? kRail.japanese : kRail.english) + "  " + kArrows[way] + "  " +
                      std::to_string(static_cast<int>(std::lround(nearest))) + " m";
}

