#include "RiderFixture.h"

#include <memory>
#include <sstream>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Skeleton.h"
#include "platform/resources/Resources.h"

namespace {
std::shared_ptr<kt::AnimationClip> TestClip(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  auto clip = std::make_shared<kt::AnimationClip>();
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the name.
  clip->name = name;
  clip->length = 1.0f;
  clip->tracks.push_back({"root", false});
  clip->frames.resize(2);
  // Puts the event exactly at the clip's end: "RandShort" becomes 0.3 long with "RandingEnd" at
  // 0.3.
  auto endsWith = [&](const char* event, float length) {
    clip->length = length;
    clip->events.push_back({length, event});
  };
  if (name == "Push") {
    clip->loop = true;
    clip->events.push_back({0.5f, "PushKick"});
  } else if (name == "Rand" || name == "RandShort") {
    endsWith("RandingEnd", name == "Rand" ? 0.5f : 0.3f);
  } else if (name == "FallOver") {
    endsWith("FallOverEnd", 1.0f);
  } else if (name == "CoffinReturn") {
    endsWith("CoffinEnd", 0.5f);
  } else if (name == "RunRand") {
    endsWith("RunRandingEnd", 0.4f);
  } else {
    // rfind(x, 0) == 0 is a prefix test. Any other name gives a one-second clip that raises no
    // event.
    clip->loop = name.rfind("Idle", 0) == 0 || name == "Air" || name.rfind("Turn", 0) == 0;
  }
  return clip;
}

std::shared_ptr<kt::GameObject> TestModel(const std::string&) {
  auto model = std::make_shared<kt::GameObject>("model");
  auto skeleton = std::make_shared<kt::Skeleton>();
  skeleton->Add("root", -1, glm::vec3(0.0f));
  auto& anm = model->AddComponent<kt::Animator>();
  anm.skeleton = skeleton;
  // Must match the prefix registered for TestClip, trailing slash included.
  anm.clipPath = "Test/rider/clips/";
  return model;
}
}  // namespace

void FakeSound::put(std::string_view clip, float volume) {
  std::ostringstream text;
  text << clip << ' ' << volume;
  effects.push_back(text.str());
}

void FakeHud::SetTrick(const TrickInfo& t, float score) {
  std::ostringstream text;
  // A stream prints a whole float without decimals, where std::to_string would add six; the
  // expected strings rely on this.
  text << "SetTrick " << t.ID << ' ' << score;
  calls.push_back(text.str());
}

void FakeHud::SetTrickNext(const TrickInfo& t) { calls.push_back("SetTrickNext " + std::to_string(t.ID)); }

void FakeHud::PutScore(bool isSmooth, float bonus, float score) {
  std::ostringstream text;
  text << "PutScore " << isSmooth << ' ' << bonus << ' ' << score;
  calls.push_back(text.str());
}

void RegisterTestRider() {
  kt::Resources::Register<kt::GameObject>(kTestRiderModel, TestModel);
  kt::Resources::RegisterPrefix<kt::AnimationClip>("Test/rider/clips/", TestClip);
}

void RiderTest::SetUp() {
  LiveRiderTest::SetUp();
  RegisterTestRider();
  ground = &Box("Ground", "Ground", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
  skaterTemplate = &BuildSkaterTemplate(scene, kTestRiderModel);
  rider = &AddRider(glm::vec3(0.0f));
}

Skater& RiderTest::AddRider(const glm::vec3& at, bool isBot) {
  Skater& s = NewRider(at, isBot);
  s.OnRideEvent = [this](Skater::RideEvent e, const TrickInfo* trick) {
    // Indexed by RideEvent's value, so the order must follow that enum.
    static const char* names[] = {"trick", "score", "landing", "fall"};
    std::string text = names[static_cast<int>(e)];
    if (trick) text.append(" ").append(trick->MotionName);
    events.push_back(std::move(text));
  };
  // Comes after the handler is set, so events raised while going live are recorded too.
  MakeLive(s);
  return s;
}

void RiderTest::Ollie(int holdFrames, glm::vec2 stick) {
  using Button = RiderCommand::Button;
  RiderCommand command;
  command.push = rider->VecPush;
  command.ollie = stick;  // the rider takes it once the button is down
  command.ollieHeld = true;
  command.Press(Button::OllieDown);
  rider->Drive(command);
  Step(holdFrames);
  // Drops the OllieDown edge so the second command carries only the release.
  command.ClearEdges();
  command.ollie = rider->VecOllie;
  command.ollieHeld = false;
  command.Press(Button::OllieUp);
  // No step follows, so the release shows its effect only once the caller steps.
  rider->Drive(command);
}
