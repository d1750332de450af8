#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/scene/Scene.h"
#include "support/TestShell.h"

// The profile the tests play with: one for the test process, as the game has one for its run, read from the
// preference store when first asked for.
namespace kt::test {

inline std::optional<DB>& TestProfileSlot() {
  static std::optional<DB> profile;
  return profile;
}

inline DB& TestProfile() {
  std::optional<DB>& profile = TestProfileSlot();
  if (!profile) profile.emplace(TestShell().wallet, TestRandom());
  return *profile;
}

// Drops the profile and reads it back from the preference store, as a new start of the game does; the
// shell's coin wallet and interface language are read from the store again too. The new profile takes the
// old one's place, so the scenes a fixture made before keep being handed the test's one profile.
inline void RestartTestProfile() {
  TestShell().wallet.Reload();
  TestShell().language.Reload();
  std::optional<DB>& profile = TestProfileSlot();
  profile.reset();
  profile.emplace(TestShell().wallet, TestRandom());
}

// Hands the test profile, shell and generator to `scene`, as the game does to every scene it loads before building it.
inline void LinkTestProfile(kt::Scene& scene) {
  kt::HandToScene(scene, TestShell());
  kt::HandToScene(scene, TestRandom());
  kt::HandToScene(scene, TestProfile());
}

// A scene they are handed to from the start.
inline std::unique_ptr<kt::Scene> MakeLinkedScene(std::string name = "Scene") {
  auto scene = std::make_unique<kt::Scene>(std::move(name));
  LinkTestProfile(*scene);
  return scene;
}

// The same for a scene a fixture or a test holds by value.
class LinkedScene : public kt::Scene {
 public:
  explicit LinkedScene(std::string name = "Scene") : kt::Scene(std::move(name)) { LinkTestProfile(*this); }
};

}  // namespace kt::test
