#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/store/DataFolder.h"
#include "skater/Skater.h"
#include "skater/SkaterTemplate.h"

// The riders' world of a benchmark, set up in `scene`: log lines silenced, a scratch data folder named
// `dataFolder` under the temporary directory, the game's content, and a 400 x 400 floor tagged "Ground"
// with its top at height 0. Riders come from the game's skater template; the world's shell, generator and profile
// are its own, the profile read from the scratch folder, and handed to the scene as the game hands them.
class BenchRiders {
 public:
  BenchRiders(kt::Scene& scene, const std::string& dataFolder) : scene_(scene) {
    kt::SetLogSink([](const std::string&) {});
    kt::DataFolder::Set(std::filesystem::temp_directory_path() / dataFolder);
    RegisterContent();
    profile_ = std::make_unique<DB>(shell_.wallet, random_);
    kt::HandToScene(scene_, shell_);
    kt::HandToScene(scene_, random_);
    kt::HandToScene(scene_, *profile_);
    kt::GameObject& ground = scene_.CreateObject("Ground");
    ground.SetTag("Ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<kt::BoxCollider>().SetSize({400.0f, 1.0f, 400.0f});
    template_ = &BuildSkaterTemplate(scene_);
  }
  ~BenchRiders() { kt::SetLogSink({}); }
  BenchRiders(const BenchRiders&) = delete;
  BenchRiders& operator=(const BenchRiders&) = delete;

  // A rider at `at`, in DB.Skaters: the player's, or a bot of the player's park (started).
  Skater& Add(const glm::vec3& at, bool isBot) {
    Skater& s = InstantiateSkater(scene_, *template_, at);
    profile_->JoinRider(s);
    if (!isBot) {
      s.SetMySkater();
    } else {
      s.IsAi = true;
      s.StartSkater();
    }
    return s;
  }

 private:
  kt::Scene& scene_;
  kt::Shell shell_;
  kt::Random random_;
  std::unique_ptr<DB> profile_;
  const kt::GameObject* template_ = nullptr;
};
