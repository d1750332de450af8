// A park document deployed into a park of the real jib models and ridden by the physics for a few steps:
// whatever the document holds, the jibs that are read stand in a world the physics can step.
#include "FuzzSupport.h"
#include "content/Content.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "park/ParkEditor.h"
#include "park/ParkRoot.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"

namespace {
kt::Shell* shell = nullptr;  // the run's, as the game has them
kt::Random* generator = nullptr;
DB* profile = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietFuzzing();
  RegisterTextures();
  RegisterJibs();
  // Another player's park: no stock or jib limit cuts the document short, and nothing is saved.
  shell = new kt::Shell();
  generator = new kt::Random();
  profile = new DB(shell->wallet, *generator);
  profile->gameMode = DB::OTHERPARK;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kt::Scene scene("SoloPark");
  kt::HandToScene(scene, *shell);
  kt::HandToScene(scene, *generator);
  kt::HandToScene(scene, *profile);
  scene.System<kt::PhysicsWorld>();
  ParkEditor& editor = CreatePark(scene);
  editor.deployPark(AsText(data, size));
  for (int step = 0; step < 3; ++step) {
    scene.Tick(kt::Time::kFixedDeltaTime);
    scene.EndFrame();
  }
  return 0;
}
