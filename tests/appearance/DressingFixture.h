#pragma once
#include <string>

#include "appearance/Avater.h"
#include "appearance/RiderDressing.h"
#include "appearance/SkaterEdit.h"
#include "content/Content.h"
#include "core/ProfileFixture.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "support/TestProfile.h"

// A fresh profile and a scene with one rider to dress: the default body model under "model" and its
// appearance, ready as a rider of the park would be.
class DressingTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    RegisterContent();
    edit = &NewRider();
  }

  SkaterEdit& NewRider() {
    kt::GameObject& rider = scene.CreateObject("rider");
    scene.Instantiate(*kt::Resources::Load<kt::GameObject>("Prefab/chara/person_man_t1p1"), &rider).SetName("model");
    SkaterEdit& made = AddAppearance(rider);
    made.SetSkater();
    return made;
  }

  void Step() {
    scene.Tick(kt::Time::kFixedDeltaTime);
    scene.EndFrame();
  }

  // The name of the texture on material `index` of a part ("" for none).
  static std::string TextureOf(const kt::SkinnedPart* part, size_t index) {
    auto* renderer = part ? part->GetComponent<kt::MeshRenderer>() : nullptr;
    if (!renderer || index >= renderer->materials.size() || !renderer->materials[index]->mainTexture) return "";
    return renderer->materials[index]->mainTexture->name;
  }
  // The part model a part belongs to ("head_m6_tp1").
  static std::string ModelOf(const kt::SkinnedPart* part) {
    return part && part->gameObject().parent() ? part->gameObject().parent()->name() : "";
  }
  SKINS& skins() { return edit->GetSkins(); }

  kt::test::LinkedScene scene{"SoloPark"};
  SkaterEdit* edit = nullptr;
};
