#include "app/TrickScreens.h"

#include "camera/CameraController.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "park/ParkEditor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/GameSound.h"
#include "skater/Skater.h"
#include "tricks/GachaCanvas.h"
#include "tricks/TrickDraws.h"
#include "tricks/TrickEditorCanvas.h"
#include "tricks/UIEditTrick.h"
#include "tricks/UIGacha.h"
#include "ui/UIController.h"

namespace {

// The draw scene's stage: the camera's orbit shot, the park and its bots cleared away for it, and the draw's
// music.
class DrawStageLinks : public kt::Behaviour<DrawStageLinks>, public DrawStage {
 public:
  CameraController* camera = nullptr;
  ParkEditor* park = nullptr;

  bool IsShotReady() const override {
    return camera->mode == SkaterCamera::ModeCamera::GACHA && camera->draw.OnGachaEnterSec <= 0.0f;
  }
  void StartShot() override { camera->SetGachaPosition(); }
  // The bots leave with the park (labels and all) and come back with it: the stage is the player's alone.
  void HidePark() override {
    park->HidePark();
    showBots(false);
  }
  void AppearPark() override {
    park->AppearPark();
    showBots(true);
  }
  void PlayMusic(bool isPlay) override {
    // The game sound lives on "Attach", which the scene makes after the screens.
    kt::GameObject* attach = scene().Find("Attach");
    GameSound* sound = attach ? attach->GetComponent<GameSound>() : nullptr;
    if (!sound) return;
    if (isPlay)
      sound->StartGacha();
    else
      sound->EndGacha();
  }

 private:
  void showBots(bool show) {
    for (Skater* rider : ProfileOf(*this).Skaters)
      if (rider && rider->IsAi) rider->gameObject().SetActive(show);
  }
};

}  // namespace

void BuildTrickScreens(kt::Scene& scene, UIController& screens, CameraController& camera, ParkEditor& park) {
  kt::GameObject& menu = screens.gameObject();
  auto& stage = menu.AddComponent<DrawStageLinks>();
  stage.camera = &camera;
  stage.park = &park;

  UIEditTrick& editor = BuildTrickEditor(menu);
  UIGacha& gacha = BuildCanvasGacha(scene);
  auto& draws = menu.AddComponent<TrickDraws>();
  draws.uiController = &screens;
  draws.uiGacha = &gacha;
  draws.uiEditTrick = &editor;
  draws.stage = &stage;
  // Both uiController members take TrickDraws here, not the UIController, and screens.uiGacha
  // below is likewise TrickDraws, not the UIGacha canvas.
  editor.uiController = &draws;
  gacha.uiController = &draws;
  gacha.stage = &stage;
  screens.uiEditTrick = &editor;
  screens.uiGacha = &draws;
}
