/*
 * Checks the scene runtime: when component hooks run, how time is cut into fixed steps, and how
 * objects are found, copied, put to sleep and destroyed. Most tests attach Recorder components,
 * drive the scene with Tick and sometimes EndFrame, and compare the journal with an exact list, so
 * an extra call fails as surely as a missing one. The last tests cover what surrounds a scene:
 * objects handed to it, seeded random numbers and the resource registry.
 */
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include "platform/scene/Handed.h"
#include "platform/scene/Link.h"
#include "platform/scene/Random.h"
#include "platform/resources/Resources.h"

namespace kt {
namespace {

// Writes every hook call into a shared journal.
class Recorder : public Behaviour<Recorder> {
 public:
  // Only the pointer to the journal is kept, so an instantiated copy writes into the same journal
  // under the same id.
  Recorder(std::vector<std::string>* journal, std::string id) : journal_(journal), id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("Fixed"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& what) { journal_->push_back(id_ + ":" + what); }

  std::vector<std::string>* journal_;
  std::string id_;
  Link<GameObject> partner{this, "partner", kOptionalLink};
};

class StepSystem : public SceneSystem {
 public:
  // Scene::System creates the system without further arguments, so the journal is set afterwards.
  // That has to happen before the first Tick, as the hooks use the pointer unchecked.
  explicit StepSystem(Scene&) {}
  void FixedStep(float dt) override { journal->push_back("physics"); }
  void FrameUpdate(float dt) override { journal->push_back("systems"); }
  std::vector<std::string>* journal = nullptr;
};

TEST(Scene, OrderOfWorkInsideOneFrame) {
  Scene scene;
  std::vector<std::string> journal;
  scene.System<StepSystem>().journal = &journal;
  GameObject& a = scene.CreateObject("a");
  auto& ra = a.AddComponent<Recorder>(&journal, "a");
  scene.CreateObject("b").AddComponent<Recorder>(&journal, "b");
  // Even with no delay the call does not run here; it waits until the late updates of the frame
  // are done.
  ra.Invoke("later", 0.0f, [&] { journal.push_back("invoke"); });
  scene.Tick(0.045f);  // two fixed steps fit in 45 ms
  scene.AtEndOfFrame([&] { journal.push_back("endOfFrame"); });
  scene.EndFrame();
  // Awake and OnEnable run as each component is added, while Start waits for the first Tick. With
  // steps of 0.02 s, 0.045 s holds two and leaves 0.005 s over. In each step all components come
  // before the physics, and each phase finishes for every component before the next begins.
  const std::vector<std::string> expected = {
      "a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start",  "b:Start", "a:Fixed",
      "b:Fixed", "physics",    "a:Fixed", "b:Fixed",    "physics",  "a:Update", "b:Update",
      "systems", "a:Late",     "b:Late",  "invoke",     "endOfFrame"};
  EXPECT_EQ(journal, expected);
}

TEST(Scene, FixedStepsFollowScaledTime) {
  Scene scene;
  std::vector<std::string> journal;
  scene.CreateObject("a").AddComponent<Recorder>(&journal, "a");
  auto fixedCount = [&] { return std::count(journal.begin(), journal.end(), "a:Fixed"); };
  for (int i = 0; i < 60; ++i) scene.Tick(1.0f / 60.0f);
  // One second holds 50 steps of 0.02 s. The count is exact, so rounding in the sum of sixtieths
  // must not cost a step.
  EXPECT_EQ(fixedCount(), 50);
  EXPECT_NEAR(scene.time().time, 1.0, 1e-6);
  journal.clear();
  scene.time().timeScale = 0.5f;
  for (int i = 0; i < 60; ++i) scene.Tick(1.0f / 60.0f);
  // At half speed the same 60 frames are worth 0.5 s of game time, so 25 steps.
  EXPECT_EQ(fixedCount(), 25);
  // A long stall advances the game by at most the clamp.
  journal.clear();
  scene.time().timeScale = 1.0f;
  scene.Tick(5.0f);
  // Five steps are 0.1 s of game time, where the full stall would have needed 250.
  EXPECT_EQ(fixedCount(), 5);
}

TEST(Scene, DelayedCallsRunWhenDueAndCanBeCancelled) {
  Scene scene;
  std::vector<std::string> journal;
  auto& r = scene.CreateObject("a").AddComponent<Recorder>(&journal, "a");
  std::vector<std::string> calls;
  // Registered out of order, so the calls must run by due time and not by the order they were made
  // in.
  r.Invoke("late", 0.3f, [&] { calls.push_back("late"); });
  r.Invoke("early", 0.1f, [&] { calls.push_back("early"); });
  r.Invoke("cancelled", 0.2f, [&] { calls.push_back("cancelled"); });
  EXPECT_TRUE(r.IsInvoking("cancelled"));
  r.CancelInvoke("cancelled");
  EXPECT_FALSE(r.IsInvoking("cancelled"));
  for (int i = 0; i < 6; ++i) scene.Tick(1.0f / 60.0f);  // 0.1 s
  // The sixth frame reaches 0.1 s, and the call must run in that frame rather than one later.
  EXPECT_EQ(calls, std::vector<std::string>{"early"});
  for (int i = 0; i < 30; ++i) scene.Tick(1.0f / 60.0f);
  // By now 0.6 s have passed, well beyond the 0.2 s of the cancelled call, and the calls that ran
  // did so just once.
  EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
  EXPECT_FALSE(r.IsInvoking("late"));
}

TEST(Scene, DestroyIsDeferredToTheEndOfTheFrame) {
  Scene scene;
  std::vector<std::string> journal;
  GameObject& bot = scene.CreateObject("bot");
  bot.SetTag("Skater");
  bot.AddChild("model").AddComponent<Recorder>(&journal, "model");
  auto& r = bot.AddComponent<Recorder>(&journal, "bot");
  r.Invoke("never", 0.0f, [&] { journal.push_back("never"); });
  scene.Tick(0.02f);
  // Drops the start-up entries so that the journal compared below holds the teardown alone.
  journal.clear();
  scene.Destroy(bot);
  EXPECT_EQ(scene.Find("bot"), nullptr);  // gone for searches at once
  EXPECT_EQ(r.gameObject().name(), "bot");  // but still alive until the frame ends
  scene.EndFrame();
  // Children go before their parent, and each component is disabled before it is destroyed. After
  // EndFrame the references bot and r must not be used any more.
  EXPECT_EQ(journal, (std::vector<std::string>{"model:OnDisable", "model:OnDestroy", "bot:OnDisable",
                                               "bot:OnDestroy"}));
  EXPECT_TRUE(scene.roots().empty());
  scene.Tick(0.02f);
  EXPECT_TRUE(std::find(journal.begin(), journal.end(), "never") == journal.end());
}

TEST(Scene, FindAndTagsSeeActiveObjectsInCreationOrder) {
  Scene scene;
  GameObject& park = scene.CreateObject("park");
  GameObject& second = scene.CreateObject("second");
  // A walk through the tree would give park, first, second; the search has to give park, second,
  // first.
  GameObject& first = park.AddChild("first");  // created last, but under the first root
  for (GameObject* o : {&park, &second, &first}) o->SetTag("Jib");
  std::vector<std::string> names;
  for (GameObject* o : scene.FindGameObjectsWithTag("Jib")) names.push_back(o->name());
  EXPECT_EQ(names, (std::vector<std::string>{"park", "second", "first"}));
  park.SetActive(false);
  EXPECT_EQ(scene.Find("first"), nullptr);
  // Switching park off hides its child as well, so only "second" is left.
  EXPECT_EQ(scene.FindGameObjectsWithTag("Jib").size(), 1u);
  EXPECT_EQ(park.FindChild("first"), &first);  // children are found even when inactive
  park.SetActive(true);
  EXPECT_EQ(scene.Find("first"), &first);
}

TEST(Scene, InactiveObjectsDoNotUpdateAndWakeOnActivation) {
  Scene scene;
  std::vector<std::string> journal;
  GameObject& canvas = scene.CreateObject("canvas");
  // Switched off before the component is added; otherwise Awake and OnEnable would run at once.
  canvas.SetActive(false);
  canvas.AddComponent<Recorder>(&journal, "hud");
  scene.Tick(0.02f);
  EXPECT_TRUE(journal.empty());
  canvas.SetActive(true);
  scene.Tick(0.02f);
  // The earlier Tick left nothing to catch up on: waking gives Awake and OnEnable, then one
  // ordinary frame with a single fixed step.
  EXPECT_EQ(journal, (std::vector<std::string>{"hud:Awake", "hud:OnEnable", "hud:Start", "hud:Fixed",
                                               "hud:Update", "hud:Late"}));
}

TEST(Scene, InstantiateCopiesATemplateAndRemapsInnerReferences) {
  std::vector<std::string> journal;
  // Built outside any scene, which is what keeps its components from waking.
  GameObject skaterTemplate("SkaterPeer");
  skaterTemplate.SetTag("Skater");
  GameObject& balance = skaterTemplate.AddChild("CenterOfBalance");
  balance.transform().SetLocalPosition({0, 0.8f, 0});
  auto& r = skaterTemplate.AddComponent<Recorder>(&journal, "skater");
  r.partner = &balance;
  EXPECT_TRUE(journal.empty());  // a template's components sleep

  Scene scene;
  GameObject& copy = scene.Instantiate(skaterTemplate, {-100, 0, 0}, glm::quat(1, 0, 0, 0));
  // The copy is awake by the time Instantiate returns, and there is one pair of entries, so the
  // template still sleeps.
  EXPECT_EQ(journal, (std::vector<std::string>{"skater:Awake", "skater:OnEnable"}));
  EXPECT_EQ(copy.tag(), "Skater");
  GameObject* copiedBalance = copy.FindChild("CenterOfBalance");
  ASSERT_NE(copiedBalance, nullptr);
  // The link must lead to the copy's own child; pointing at the template's child would tie every
  // copy to the same object.
  EXPECT_EQ(copy.GetComponent<Recorder>()->partner, copiedBalance);
  // The given position moves the root, and the child keeps its local offset of 0.8 above it.
  EXPECT_EQ(copiedBalance->transform().position(), glm::vec3(-100, 0.8f, 0));
  // A copy that already lives in a scene can serve as a template too, and its links are redirected
  // again.
  GameObject& second = scene.Instantiate(copy);
  EXPECT_EQ(second.GetComponent<Recorder>()->partner, second.FindChild("CenterOfBalance"));
}

// What the game hands a scene is found by every component of it; a scene built without it stops with a message
// that names what is missing, rather than reading through a null pointer.
TEST(Handed, ComponentsFindWhatTheSceneWasHandedAndAMissingOneStopsTheGame) {
  Random random;
  Scene scene("park");
  HandToScene(scene, random);
  std::vector<std::string> journal;
  auto& recorder = scene.CreateObject("rider").AddComponent<Recorder>(&journal, "rider");
  // Compares addresses: the scene gives back the very object it was handed, not a copy.
  EXPECT_EQ(&HandedTo<Random>(recorder.scene(), "the random generator"), &random);
  Scene bare("gallery");
  // The failing call runs in a process of its own, so its end does not take the test run with it.
  // Where death tests are not supported the check is left out.
  EXPECT_DEATH_IF_SUPPORTED(HandedTo<Random>(bare, "the random generator"),
               "the scene \"gallery\" was built without the random generator");
}

TEST(Random, SeededRangesAreReproducibleAndExclusive) {
  Random random;
  random.Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(random.Range(0, 3));
  random.Seed(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Range(0, 3), first[i]);
  // The upper bound of a whole-number range is excluded: Range(0, 3) gives 0, 1 or 2.
  EXPECT_EQ(*std::max_element(first.begin(), first.end()), 2);
  EXPECT_EQ(*std::min_element(first.begin(), first.end()), 0);
  // An empty range gives its lower bound back.
  EXPECT_EQ(random.Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    // For floats the upper bound is allowed, unlike for whole numbers.
    const float f = random.Range(5.0f, 15.0f);
    EXPECT_GE(f, 5.0f);
    EXPECT_LE(f, 15.0f);
  }
}

// A simple resource type that records which generator made it.
struct Texture {
  std::string path;
};

TEST(Resources, ExactPathsAndLongestPrefixGenerateOnFirstLoad) {
  // The registry is shared by the whole process, so without this a cached texture could keep the
  // generator from running and spoil the count.
  Resources::Unload();  // what an earlier test (or an earlier repeat of this one) made
  int generated = 0;
  Resources::RegisterPrefix<Texture>("Texture/", [&](const std::string& p) {
    ++generated;
    return std::make_shared<Texture>(Texture{"generic " + p});
  });
  // "Texture/jib/rail" matches this prefix and the shorter one; the longer must win whatever the
  // order of registration.
  Resources::RegisterPrefix<Texture>("Texture/jib/", [](const std::string& p) {
    return std::make_shared<Texture>(Texture{"jib " + p});
  });
  // An exact path goes before both prefixes that match it.
  Resources::Register<Texture>("Texture/jib/floor_03", [](const std::string& p) {
    return std::make_shared<Texture>(Texture{"floor"});
  });
  EXPECT_EQ(generated, 0);
  EXPECT_EQ(Resources::Load<Texture>("Texture/jib/floor_03")->path, "floor");
  EXPECT_EQ(Resources::Load<Texture>("Texture/jib/rail")->path, "jib Texture/jib/rail");
  auto sky = Resources::Load<Texture>("Texture/sky");
  EXPECT_EQ(sky->path, "generic Texture/sky");
  // The second load returns the same object, so the generator has still run only once.
  EXPECT_EQ(Resources::Load<Texture>("Texture/sky"), sky);
  EXPECT_EQ(generated, 1);
  EXPECT_EQ(Resources::Load<Texture>("Sounds/ollie"), nullptr);
  // Lookups go by type as well as path: a path that yields a Texture yields nothing as an int.
  EXPECT_EQ(Resources::Load<int>("Texture/sky"), nullptr);
}

}  // namespace
}  // namespace kt
