// "gallery/wear": the wardrobe, one row of riders at a time: every body in its starting look, then each
// category's items (hair, caps, knit caps and hats, shirts, outer layers, the woman's tops, pants, shoes,
// decks from below, skin colours, the robot, skeleton and bear colours). The rows take turns every
// kPageSeconds; with --clip every rider plays that clip, so the parts can be watched through it.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GalleryStage.h"
#include "app/Scenes.h"
#include "appearance/RiderDressing.h"
#include "appearance/SkaterEdit.h"
#include "core/DB.h"
#include "core/TextLists.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {

// The turn is taken modulo the number of pages, so twelve pages make a round of 24 seconds.
constexpr float kPageSeconds = 2.0f;
constexpr float kPageGap = 25.0f;  // rows stand this far apart along z; the camera moves between them

using Code = std::array<int32_t, DB::kWearLength>;
// Indexes into a wear code, in the order Avater::WearCode returns its numbers: kBody is 0 and
// kKnitT is 16, the last of the seventeen. Moving a name here without moving it there makes a
// number land on another part.
enum Slot { kBody, kHead, kTop, kInner, kPants, kShoes, kDeck, kSkin, kBousi, kHair, kOuterC, kInnerC, kPantsC,
            kOuterT, kInnerT, kCapT, kKnitT };
// From the head on, these match the starting values of Avater's fields, such as head 2, shirt 1
// and pants colour 4; the skin colour is the one number Avater has no field for.
constexpr Code kStart = {0, 2, 1, 1, 2, 0, 0, 2, 2, 1, 0, 0, 4, 0, 0, 0, 0};

// Starts from kStart and overwrites only the slots named, so a row differs just in what it is
// about. A slot given twice keeps the later value, and no value is checked against its range.
Code With(std::initializer_list<std::pair<Slot, int32_t>> changes) {
  Code c = kStart;
  for (const auto& [slot, value] : changes) c[slot] = value;
  return c;
}

struct Page {
  std::string title;
  std::vector<Code> riders;
  // The camera stands `distance` from the row along negative x at eyeHeight and aims at lookHeight
  // above the row's middle. Pages() fills these by position, so the order of the fields matters.
  float eyeHeight = 1.3f, lookHeight = 0.95f, distance = 4.4f;
  bool decks = false;  // the boards on their own, underside to the camera
  // Distance between neighbouring riders along z.
  float spacing = 0.9f;
};

std::vector<Page> Pages() {
  std::vector<Page> pages;
  Page bodies{"bodies", {}};
  // The man and the woman keep the starting skin 2; the three creatures take their colour 0.
  for (int b = 0; b < 5; ++b) bodies.riders.push_back(With({{kBody, b}, {kSkin, b <= 1 ? 2 : 0}}));
  pages.push_back(bodies);

  Page hair{"hair 0-5: man, woman", {}, 1.62f, 1.5f, 3.5f, false, 0.68f};
  // The woman's hair colours start five further on: the man shows 0 to 5, the woman 5 to 9 and
  // then 0 again.
  for (int sex = 0; sex < 2; ++sex)
    for (int h = 0; h < 6; ++h) hair.riders.push_back(With({{kBody, sex}, {kHead, h}, {kHair, (h + sex * 5) % 10}}));
  pages.push_back(hair);

  Page caps{"caps 6 and 7, variants 0-4", {}, 1.62f, 1.5f, 2.9f, false, 0.68f};
  // Item 6 gets headwear colours 0 to 4 and item 7 gets 5 to 9 (35 + v, modulo 10), so the ten
  // riders show each colour once.
  for (int item : {6, 7})
    for (int v = 0; v < 5; ++v) caps.riders.push_back(With({{kHead, item}, {kCapT, v}, {kBousi, (item * 5 + v) % 10}}));
  pages.push_back(caps);

  Page knit{"knit cap 8 (0-2), hat 9: man, woman", {}, 1.62f, 1.5f, 2.9f, false, 0.68f};
  for (int sex = 0; sex < 2; ++sex) {
    for (int v = 0; v < 3; ++v) knit.riders.push_back(With({{kBody, sex}, {kHead, 8}, {kKnitT, v}, {kBousi, 4 + v + sex}}));
    knit.riders.push_back(With({{kBody, sex}, {kHead, 9}, {kBousi, 3 + sex * 6}}));
  }
  // The caps row has only the man, so the woman's two caps are added here, which brings this row
  // to ten riders.
  knit.riders.push_back(With({{kBody, 1}, {kHead, 6}, {kBousi, 6}}));
  knit.riders.push_back(With({{kBody, 1}, {kHead, 7}, {kCapT, 1}, {kBousi, 2}}));
  pages.push_back(knit);

  Page shirts{"shirts 0-6, shirt variants 1 and 2", {}, 1.45f, 1.1f, 4.1f};
  // The shirt goes into both the top and the inner slot, since choosing a shirt in Avater also
  // makes it the one under an outer layer.
  for (int t = 0; t <= 6; ++t) shirts.riders.push_back(With({{kTop, t}, {kInner, t}, {kInnerC, t + 2}}));
  for (int v = 1; v <= 2; ++v) shirts.riders.push_back(With({{kTop, 3}, {kInner, 3}, {kInnerT, v}, {kInnerC, 4 + v}}));
  pages.push_back(shirts);

  Page outer{"outer layers 7-9, variants 0-2, hood over short hair", {}, 1.45f, 1.1f, 4.1f};
  for (int t = 7; t <= 9; ++t)
    for (int v = 0; v < 3; ++v)
      outer.riders.push_back(With({{kTop, t}, {kOuterT, v}, {kOuterC, (t + v * 3) % 10}, {kInner, 3}, {kInnerC, 6}}));
  // The loop's riders wear head 2, which the man's open hood does not fit. Head 0 does fit, so
  // this one shows the snug "tops_m9_tp2s" instead of "tops_m9_tp2".
  outer.riders.push_back(With({{kTop, 9}, {kOuterT, 2}, {kHead, 0}, {kOuterC, 2}, {kInner, 5}, {kInnerC, 0}}));
  pages.push_back(outer);

  Page woman{"the woman's tops 0-9", {}, 1.45f, 1.1f, 4.1f};
  // The outer variant matters from item 7 on: 7 gets variant 2, 8 gets 0 and 9 gets 2, the open
  // hood, which is snug over the woman's head 4.
  for (int t = 0; t <= 9; ++t)
    woman.riders.push_back(With({{kBody, 1}, {kHead, 4}, {kTop, t}, {kInner, t <= 6 ? t : 2}, {kInnerC, (t + 5) % 10},
                                 {kOuterT, t == 9 ? 2 : 2 * (t % 2)}, {kOuterC, t}}));
  pages.push_back(woman);

  Page pants{"pants 0-3: man, woman", {}, 1.0f, 0.6f, 3.8f};
  for (int sex = 0; sex < 2; ++sex)
    for (int p = 0; p < 4; ++p) pants.riders.push_back(With({{kBody, sex}, {kPants, p}, {kPantsC, (p * 3 + sex) % 10}}));
  pages.push_back(pants);

  Page shoes{"shoes 0-9", {}, 0.5f, 0.2f, 4.0f};
  for (int s = 0; s < 10; ++s) shoes.riders.push_back(With({{kShoes, s}, {kPants, 0}}));
  pages.push_back(shoes);

  Page decks{"decks 0-9, from below", {}, 0.6f, 0.6f, 2.7f, true, 0.45f};
  for (int d = 0; d < 10; ++d) decks.riders.push_back(With({{kDeck, d}}));
  pages.push_back(decks);

  Page skins{"skin colours 0-9: man, woman", {}, 1.3f, 1.0f, 4.2f};
  // Bodies alternate, so even colours are seen on the man and odd ones on the woman.
  for (int s = 0; s < 10; ++s) skins.riders.push_back(With({{kBody, s % 2}, {kSkin, s}, {kTop, 0}, {kInner, 0}, {kPants, 0}}));
  pages.push_back(skins);

  Page creatures{"robot, skeleton, bear: colours 0-4", {}, 1.4f, 1.0f, 5.2f, false, 0.62f};
  // Fifteen riders, five for each creature; the deck number s + b runs from 2 to 8 and so stays
  // within the ten decks.
  for (int b = 2; b <= 4; ++b)
    for (int s = 0; s < 5; ++s) creatures.riders.push_back(With({{kBody, b}, {kSkin, s}, {kDeck, s + b}}));
  pages.push_back(creatures);
  return pages;
}

// Turns the pages: the camera frames one row after the other and the title names it.
class WearPages : public kt::Behaviour<WearPages> {
 public:
  // Must hold at least one page before the first Update, which divides by its size; `camera` must
  // be set by then too, while `title` may stay null.
  std::vector<Page> pages;
  kt::Text* title = nullptr;
  kt::Camera* camera = nullptr;

  void Update() override {
    // The page is worked out before the frame's time is added, so the first Update shows page 0
    // however long that frame took.
    const int page = static_cast<int>(elapsed_ / kPageSeconds) % static_cast<int>(pages.size());
    elapsed_ += scene().time().deltaTime;
    if (page == shown_) return;
    shown_ = page;
    const Page& p = pages[page];
    const float z = kPageGap * static_cast<float>(page);
    camera->transform().SetPosition({-p.distance, p.eyeHeight, z});
    camera->transform().LookAt({0.0f, p.lookHeight, z});
    if (title) title->text = std::to_string(page + 1) + "/" + std::to_string(pages.size()) + "  " + p.title;
  }

 private:
  float elapsed_ = 0.0f;
  // No page has this number, so the first Update frames a row too.
  int shown_ = -1;
};

// Each rider is built from the man's prefab whatever body its code names; DressRider then applies
// the code. Without the prefab no rider is made and its place in the row stays empty.
void AddRider(kt::Scene& scene, const Code& code, const glm::vec3& at, bool deckOnly, const std::string& clip) {
  auto body = kt::Resources::Load<kt::GameObject>("Prefab/chara/person_man_t1p1");
  if (!body) return;
  kt::GameObject& rider = scene.CreateObject("wear " + JoinInts(code, ','));
  rider.transform().SetPosition(at);
  // Riders face the camera on the sunny side, the first on the left.
  rider.transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  scene.Instantiate(*body, &rider).SetName("model");
  SkaterEdit& edit = AddAppearance(rider);
  edit.SetSkater();
  DressRider(edit, JoinInts(code, ','));
  if (deckOnly) {
    // Standing on its tail, the graphic facing the camera.
    for (const char* part : {"body", "Shoes"})
      if (kt::GameObject* o = edit.goPerson->FindChild(part)) o->SetActive(false);
    for (const char* child : {"attachAvaterMan", "attachAvaterWomen", "ShoesThin"})
      if (kt::GameObject* o = rider.FindChild(child)) o->SetActive(false);
    // Replaces the half turn set above. The right factor acts first: the pitch turns the rider's
    // forward axis up and its underside towards positive z, then the yaw brings the underside
    // round to negative x, where the camera is.
    rider.transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)) *
                                  glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    // Boards on their own take neither the clip nor the pose.
    return;
  }
  if (!clip.empty()) {
    auto& looper = rider.AddComponent<ClipLooper>();
    looper.animator = edit.GetModelComponent<kt::Animator>();
    looper.clip = clip;
  } else if (auto* animator = edit.GetModelComponent<kt::Animator>()) {
    animator->Play("Pose");
  }
}

void BuildWearGallery(kt::Scene& scene) {
  // The 14 is a number of its own, not taken from Pages(): it gives 350, while the twelve rows end
  // at z = 275.
  AddGalleryFloor(scene, "Ground", kPageGap * 14.0f);
  const std::vector<Page> pages = Pages();
  const std::string& clip = CommandLine::Current().clip;
  for (size_t p = 0; p < pages.size(); ++p) {
    const Page& page = pages[p];
    const float spacing = page.spacing;
    // Centres the row on its page's z: ten riders 0.9 apart stand from +4.05 down to -4.05.
    const float half = 0.5f * spacing * static_cast<float>(page.riders.size() - 1);
    for (size_t i = 0; i < page.riders.size(); ++i) {
      // An upright board is lifted to 0.6, the height the decks page looks at.
      const glm::vec3 at(0.0f, page.decks ? 0.6f : 0.0f, kPageGap * static_cast<float>(p) + half - spacing * i);
      AddRider(scene, page.riders[i], at, page.decks, clip);
    }
  }
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "Labels");
  kt::Text& title = kt::ui::CreateText(canvas, "Title", "", 40.0f);
  title.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -30.0f}, {1700.0f, 60.0f});
  auto& turner = scene.CreateObject("Pages").AddComponent<WearPages>();
  turner.pages = pages;
  turner.title = &title;
  turner.camera = &AddGalleryCamera(scene);
  kt::Log("gallery/wear: " + std::to_string(pages.size()) + " rows, " + std::to_string(kPageSeconds) + " s each");
}

}  // namespace

void RegisterWearGallery() { kt::Application::RegisterScene(std::string(kGalleryPrefix) + "wear", BuildWearGallery); }
