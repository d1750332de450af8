#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <functional>
#include <map>

#include "platform/anim/AnimationSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace kt {
namespace {

// A two-bone arm; clips move the tip bone along x from 0 to `reach` over their length.
std::shared_ptr<const Skeleton> ArmSkeleton() {
  auto s = std::make_shared<Skeleton>();
  s->Add("root", -1, {0, 0, 0});
  s->Add("tip", 0, {0, 1, 0});
  return s;
}

std::shared_ptr<AnimationClip> Slide(const std::string& name, float length, bool loop, float reach,
                                     std::vector<AnimationEvent> events = {}) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  clip->sampleRate = 10.0f;
  clip->tracks = {{"tip", true}};
  const int frames = static_cast<int>(length * clip->sampleRate + 0.5f) + 1;
  for (int f = 0; f < frames; ++f) {
    const float t = static_cast<float>(f) / static_cast<float>(frames - 1);
    clip->frames.push_back({{reach * t, 1, 0}, glm::quat(1, 0, 0, 0)});
  }
  clip->events = std::move(events);
  clip->SortEvents();
  return clip;
}

class AnimatorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto reg = [](std::shared_ptr<AnimationClip> clip) {
      Resources::Register<AnimationClip>("Test/anim/" + clip->name, [clip](const std::string&) { return clip; });
    };
    reg(Slide("Reach", 1.0f, false, 1.0f, {{0.0f, "Begin"}, {0.4f, "Kick"}, {1.0f, "End"}}));
    reg(Slide("Wave", 0.5f, true, 2.0f, {{0.25f, "Beat"}}));
    reg(Slide("Still", 1.0f, false, 0.0f));
  }

  Animator& MakeAnimator(GameObject& owner) {
    auto& a = owner.AddComponent<Animator>();
    a.skeleton = ArmSkeleton();
    a.clipPath = "Test/anim/";
    a.onEvent = [this](const std::string& e) { events.push_back(e); };
    return a;
  }
  static float TipX(const Animator& a) { return a.boneMatrices()[1][3].x; }

  GameObject object{"model"};
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, PlaysNamedClipsAndRefusesUnknownOnes) {
  Animator& a = MakeAnimator(object);
  EXPECT_FALSE(a.Play("Nothing"));
  EXPECT_EQ(a.currentClip(), "");
  ASSERT_TRUE(a.Play("Reach"));
  EXPECT_TRUE(a.IsPlaying("Reach"));
  EXPECT_FALSE(a.IsPlaying("Wave"));
  a.Advance(0.5f);
  EXPECT_NEAR(TipX(a), 0.5f, 1e-4f);
  EXPECT_NEAR(a.NormalizedTime("Reach"), 0.5f, 1e-5f);
  // A clip that is not looped holds its last pose and reports it has played out.
  a.Advance(2.0f);
  EXPECT_NEAR(TipX(a), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(a.NormalizedTime("Reach"), 1.0f);
  EXPECT_FALSE(a.IsPlaying("Reach"));
  EXPECT_EQ(a.currentClip(), "Reach");
}

TEST_F(AnimatorTest, EventsAreRaisedOncePerPlayAtTheirTimes) {
  Animator& a = MakeAnimator(object);
  a.Play("Reach");
  a.Advance(0.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"Begin"}));  // an event at 0 comes with the first update
  a.Advance(0.39f);
  EXPECT_EQ(events.size(), 1u);
  a.Advance(0.02f);
  EXPECT_EQ(events, (std::vector<std::string>{"Begin", "Kick"}));
  a.Advance(0.59f);
  EXPECT_EQ(events, (std::vector<std::string>{"Begin", "Kick", "End"}));  // the end is reached exactly
  a.Advance(5.0f);
  EXPECT_EQ(events.size(), 3u);
  // Playing again raises them again; one long step still raises each once, in order.
  events.clear();
  a.Play("Reach");
  a.Advance(3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"Begin", "Kick", "End"}));
}

TEST_F(AnimatorTest, LoopingClipsRaiseTheirEventsOncePerLap) {
  Animator& a = MakeAnimator(object);
  a.Play("Wave");
  for (int i = 0; i < 60; ++i) a.Advance(1.0f / 60.0f);  // two laps
  EXPECT_EQ(events, (std::vector<std::string>{"Beat", "Beat"}));
  EXPECT_TRUE(a.IsPlaying("Wave"));
  EXPECT_NEAR(a.NormalizedTime("Wave"), 0.0f, 1e-3f);
  a.Advance(1.1f);  // two more laps and a bit in one step
  EXPECT_EQ(events.size(), 4u);
  EXPECT_NEAR(a.NormalizedTime("Wave"), 0.2f, 1e-3f);
}

TEST_F(AnimatorTest, AHandlerThatStartsAnotherClipEndsTheOldPlaysEvents) {
  Animator& a = MakeAnimator(object);
  a.onEvent = [&](const std::string& e) {
    events.push_back(e);
    if (e == "Kick") a.Play("Still");
  };
  a.Play("Reach");
  a.Advance(2.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"Begin", "Kick"}));
  EXPECT_EQ(a.currentClip(), "Still");
}

TEST_F(AnimatorTest, CrossFadeWeightRunsFromZeroToOneOverTheFade) {
  Animator& a = MakeAnimator(object);
  a.Play("Still");
  a.Advance(0.1f);
  ASSERT_TRUE(a.CrossFade("Wave", 0.4f));
  EXPECT_EQ(a.currentClip(), "Wave");
  EXPECT_FLOAT_EQ(a.fadeWeight(), 0.0f);
  const float steps[] = {0.1f, 0.1f, 0.1f, 0.1f};
  float expected = 0.0f;
  for (float dt : steps) {
    a.Advance(dt);
    expected += 0.25f;
    EXPECT_NEAR(a.fadeWeight(), expected, 1e-4f);
  }
  // Halfway, the pose was half the old one (tip at 0) and half the new one (tip at 2·t/0.5).
  a.Play("Still");
  a.Advance(0.0f);
  a.CrossFade("Wave", 0.4f);
  a.Advance(0.2f);
  EXPECT_NEAR(TipX(a), 0.5f * (2.0f * 0.2f / 0.5f), 1e-3f);
  // A cross-fade to the clip already playing changes nothing.
  a.Advance(0.2f);
  const float time = a.NormalizedTime("Wave");
  a.CrossFade("Wave", 0.3f);
  EXPECT_FLOAT_EQ(a.fadeWeight(), 1.0f);
  EXPECT_FLOAT_EQ(a.NormalizedTime("Wave"), time);
  // A fade of no time is an immediate play from the start.
  a.CrossFade("Reach", 0.0f);
  EXPECT_FLOAT_EQ(a.fadeWeight(), 1.0f);
  a.Advance(0.0f);
  EXPECT_NEAR(TipX(a), 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, NormalizedTimeAndSpeedCanBeSetPerClip) {
  Animator& a = MakeAnimator(object);
  EXPECT_FLOAT_EQ(a.NormalizedTime("Reach"), 0.0f);  // never played
  EXPECT_FLOAT_EQ(a.Speed("Reach"), 1.0f);
  a.Play("Reach");
  a.SetSpeed("Reach", 2.0f);
  a.Advance(0.25f);
  EXPECT_NEAR(a.NormalizedTime("Reach"), 0.5f, 1e-5f);
  // Frozen at the start, as for a photo: the pose stays at time 0 however long it runs.
  a.SetNormalizedTime("Reach", 0.0f);
  a.SetSpeed("Reach", 0.0f);
  for (int i = 0; i < 10; ++i) a.Advance(0.1f);
  EXPECT_FLOAT_EQ(a.NormalizedTime("Reach"), 0.0f);
  EXPECT_NEAR(TipX(a), 0.0f, 1e-4f);
  a.SetSpeed("Reach", 1.0f);
  a.Advance(0.3f);
  EXPECT_NEAR(a.NormalizedTime("Reach"), 0.3f, 1e-5f);
  // Speed belongs to the clip and survives other plays; time is clamped into the clip.
  a.Play("Wave");
  EXPECT_FLOAT_EQ(a.Speed("Reach"), 1.0f);
  a.SetNormalizedTime("Reach", 7.0f);
  EXPECT_FLOAT_EQ(a.NormalizedTime("Reach"), 1.0f);
  a.SetNormalizedTime("Wave", 1.25f);
  EXPECT_NEAR(a.NormalizedTime("Wave"), 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, EventsReachListenersOnTheModel) {
  struct Listener : Behaviour<Listener, AnimationEventListener> {
    std::map<std::string, int>* heard = nullptr;
    void OnAnimationEvent(const std::string& name) override { ++(*heard)[name]; }
  };
  std::map<std::string, int> heard;
  Animator& a = MakeAnimator(object);
  object.AddComponent<Listener>().heard = &heard;
  a.Play("Reach");
  a.Advance(1.0f);
  EXPECT_EQ(heard, (std::map<std::string, int>{{"Begin", 1}, {"End", 1}, {"Kick", 1}}));
}

// Skinning and life in a scene.
TEST_F(AnimatorTest, SkinnedPartsFollowTheBonesOfTheirBody) {
  Scene scene;
  GameObject& body = scene.CreateObject("body");
  Animator& a = MakeAnimator(body);
  GameObject& part = scene.CreateObject("part");
  auto mesh = std::make_shared<Mesh>();
  auto& renderer = part.AddComponent<MeshRenderer>(mesh, std::shared_ptr<Material>());
  auto& skinned = part.AddComponent<SkinnedPart>();
  skinned.inverseBind = std::make_shared<const std::vector<glm::mat4>>(a.skeleton->InverseBindMatrices());
  skinned.Bind(&a);
  a.Play("Reach");
  body.transform().SetPosition({10, 0, 0});
  for (int i = 0; i < 5; ++i) scene.Tick(0.1f);  // the animation system advances the body once a frame
  EXPECT_TRUE(renderer.boneMatrices.empty());     // nothing drew the part yet
  renderer.PoseForDrawing();                      // as the renderer does before drawing it
  ASSERT_EQ(renderer.boneMatrices.size(), 2u);
  // Joint = world bone × inverse bind: the tip joint moved 0.5 along x, the body 10.
  const glm::vec4 tipAtBind(0, 1, 0, 1);
  EXPECT_NEAR((renderer.boneMatrices[1] * tipAtBind).x, 10.5f, 1e-3f);
  EXPECT_NEAR((renderer.boneMatrices[0] * tipAtBind).x, 10.0f, 1e-3f);
  // Drawn where the body is at drawing time, also when it moved after the animation step.
  body.transform().SetPosition({20, 0, 0});
  renderer.PoseForDrawing();
  EXPECT_NEAR((renderer.boneMatrices[1] * tipAtBind).x, 20.5f, 1e-3f);
  body.transform().SetPosition({10, 0, 0});

  // A copy of the whole model moves its parts with its own bones.
  GameObject& holder = scene.CreateObject("holder");
  part.SetParent(&body);
  GameObject& copy = scene.Instantiate(body, &holder);
  copy.transform().SetPosition({-10, 0, 0});
  auto* copyPart = copy.FindChild("part")->GetComponent<SkinnedPart>();
  EXPECT_EQ(copyPart->body(), copy.GetComponent<Animator>());
  scene.Tick(0.1f);
  auto* copyRenderer = copy.FindChild("part")->GetComponent<MeshRenderer>();
  copyRenderer->PoseForDrawing();
  EXPECT_NEAR((copyRenderer->boneMatrices[0] * tipAtBind).x, -10.0f, 1e-3f);

  // A destroyed body lets go of its parts, which keep their last pose.
  GameObject& loose = scene.CreateObject("loose");
  loose.AddComponent<MeshRenderer>(mesh, std::shared_ptr<Material>());
  auto& looseSkin = loose.AddComponent<SkinnedPart>();
  looseSkin.inverseBind = skinned.inverseBind;
  looseSkin.Bind(&a);
  scene.Destroy(body);
  scene.EndFrame();
  EXPECT_EQ(looseSkin.body(), nullptr);
  scene.Tick(0.1f);
  EXPECT_EQ(scene.System<AnimationSystem>().animatorCount(), 1u);  // the copy's
}

// A rider pictured while put away (an inactive holder) is drawn in the pose it had when it was put away, and
// so is a part whose body is destroyed or that is unbound.
TEST_F(AnimatorTest, APartThatLetsGoKeepsThePoseItHadThen) {
  const glm::vec4 tipAtBind(0, 1, 0, 1);
  struct Case {
    const char* what;
    std::function<void(GameObject& holder, GameObject& body, SkinnedPart& part)> letGo;
  };
  const Case cases[] = {
      {"put away", [](GameObject& holder, GameObject&, SkinnedPart&) { holder.SetActive(false); }},
      {"part disabled", [](GameObject&, GameObject&, SkinnedPart& part) { part.SetEnabled(false); }},
      {"unbound", [](GameObject&, GameObject&, SkinnedPart& part) { part.Bind(nullptr); }},
      {"body destroyed",
       [](GameObject&, GameObject& body, SkinnedPart&) {
         body.scene()->Destroy(body);
         body.scene()->EndFrame();
       }},
  };
  for (const Case& c : cases) {
    Scene scene;
    GameObject& holder = scene.CreateObject("holder");
    GameObject& body = scene.CreateObject("body", &holder);
    Animator& a = MakeAnimator(body);
    GameObject& part = scene.CreateObject("part", &holder);
    auto& renderer = part.AddComponent<MeshRenderer>(std::make_shared<Mesh>(), std::shared_ptr<Material>());
    auto& skinned = part.AddComponent<SkinnedPart>();
    skinned.inverseBind = std::make_shared<const std::vector<glm::mat4>>(a.skeleton->InverseBindMatrices());
    skinned.Bind(&a);
    a.Play("Reach");
    a.SetNormalizedTime("Reach", 0.5f);
    a.Advance(0.0f);
    c.letGo(holder, body, skinned);
    renderer.PoseForDrawing();
    ASSERT_EQ(renderer.boneMatrices.size(), 2u) << c.what;
    EXPECT_NEAR((renderer.boneMatrices[1] * tipAtBind).x, 0.5f, 1e-3f) << c.what;
  }
}

TEST_F(AnimatorTest, OnlyActiveAnimatorsAdvanceAndTheDefaultClipStartsOnWaking) {
  Scene scene;
  GameObject model("model");
  Animator& a = MakeAnimator(model);
  a.defaultClip = "Wave";
  GameObject& live = scene.Instantiate(model);
  auto* animator = live.GetComponent<Animator>();
  EXPECT_EQ(animator->currentClip(), "Wave");
  scene.Tick(0.1f);
  EXPECT_NEAR(animator->NormalizedTime("Wave"), 0.2f, 1e-4f);
  live.SetActive(false);
  scene.Tick(0.1f);
  EXPECT_NEAR(animator->NormalizedTime("Wave"), 0.2f, 1e-4f);
  live.SetActive(true);
  scene.Tick(0.1f);
  EXPECT_NEAR(animator->NormalizedTime("Wave"), 0.4f, 1e-4f);
}

}  // namespace
}  // namespace kt
