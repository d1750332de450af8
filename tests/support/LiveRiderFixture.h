#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/DB.h"
#include "core/ProfileFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"
#include "skater/SkaterTemplate.h"
#include "support/TestProfile.h"

// Steers `s` with the push stick `push` from its next step on, as a driver does; the ollie stick stays.
inline void PushStick(Skater& s, glm::vec2 push) {
  RiderCommand command;
  command.push = push;
  command.ollie = s.VecOllie;
  s.Drive(command);
}

// A fresh profile and a park scene for riders made live from `skaterTemplate` (which the fixture built on
// it sets): the player's or bots, all in DB.Skaters. Each Step is one frame of one physics step.
class LiveRiderTest : public ProfileTest {
 protected:
  using State = SkaterState::State;

  void SetUp() override {
    ProfileTest::SetUp();
    db().Skaters.clear();
  }
  void TearDown() override {
    db().Skaters.clear();
    ProfileTest::TearDown();
  }

  kt::GameObject& Box(const std::string& name, const std::string& tag, const glm::vec3& center,
                      const glm::vec3& size) {
    kt::GameObject& box = scene.CreateObject(name);
    box.SetTag(tag);
    box.transform().SetPosition(center);
    box.AddComponent<kt::BoxCollider>().SetSize(size);
    return box;
  }

  // A rider at `at` facing +z, not yet riding: the player's, or a bot's (started).
  Skater& NewRider(const glm::vec3& at, bool isBot) {
    Skater& s = InstantiateSkater(scene, *skaterTemplate, at);
    db().Skaters.push_back(&s);
    if (isBot) {
      s.IsAi = true;
      s.StartSkater();
    } else {
      s.SetMySkater();
    }
    // Started riders face the origin; the tests want +z.
    s.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    s.yy = 0.0f;
    return s;
  }
  void Push(glm::vec2 push) { PushStick(*rider, push); }
  // Puts a new rider on its board, riding.
  void MakeLive(Skater& s) {
    // The first cross-fade's time runs out before the rider is asked to ride.
    Step(10);
    s.MenuToSkate();
    Step(20);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      scene.Tick(kt::Time::kFixedDeltaTime);
      scene.EndFrame();
    }
  }
  // Steps until `done` or `maxFrames`; true when done.
  template <class F>
  bool StepUntil(F done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  State state() const { return rider->skst->state; }
  float speed() const { return glm::length(rider->Rigi->velocity()); }
  glm::vec3 position() const { return rider->transform().position(); }

  kt::test::LinkedScene scene{"SoloPark"};
  kt::PhysicsWorld& physics = scene.System<kt::PhysicsWorld>();
  kt::GameObject* skaterTemplate = nullptr;
  Skater* rider = nullptr;
};
