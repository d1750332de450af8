// The park scene "SoloPark": the objects and references the game's one scene holds. The start-up itself
// runs when "Attach" wakes, once the assembled scene is found wired, so every object it refers to exists.
#include <chrono>
#include <ctime>
#include <glm/gtc/quaternion.hpp>

#include "app/CommandLine.h"
#include "bots/BattleCanvas.h"
#include "bots/BattleClockPanel.h"
#include "bots/BattleManager.h"
#include "bots/UIBattle.h"
#include "appearance/UIEditSkater.h"
#include "app/Scenes.h"
#include "app/TrickScreens.h"
#include "content/DaylightGrade.h"
#include "core/GameClock.h"
#include "bots/RiderLabels.h"
#include "bots/SkaterAI.h"
#include "camera/CameraController.h"
#include "camera/CameraSliders.h"
#include "app/ProgressManager.h"
#include "skater/UIGuide.h"
#include "appearance/PosedRider.h"
#include "appearance/RiderDressing.h"
#include "appearance/SkaterEdit.h"
#include "core/ControlSettings.h"
#include "core/TimeManager.h"
#include "park/OnlineMark.h"
#include "park/OtherParkCanvas.h"
#include "park/ParkEditor.h"
#include "park/ParkGizmos.h"
#include "park/UIEditPark.h"
#include "park/UIEditParkCanvas.h"
#include "park/ParkRoot.h"
#include "park/UIOtherPark.h"
#include "park/UIPopGoPark.h"
#include "park/UIVisitor.h"
#include "park/VisitRecorder.h"
#include "platform/render/Camera.h"
#include "platform/render/GlowEffect.h"
#include "platform/render/Lighting.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "skater/GameSound.h"
#include "skater/HudLayout.h"
#include "skater/RiderRumble.h"
#include "skater/SkaterTemplate.h"
#include "skater/UISkate.h"
#include "skater/UISkateCanvas.h"
#include "ui/ControlsPage.h"
#include "ui/UISetting.h"
#include "ui/ScreenCanvases.h"
#include "ui/UIController.h"
#include "ui/UIHeader.h"

namespace {

// The menu screens over the riding screen, the sub-screens they open, and the dialog box over everything.
UIController& BuildScreens(kt::Scene& scene, kt::GameObject& canvasSkate, kt::GameObject& canvasJoy,
                           CameraController& camera, ParkEditor& park) {
  // The menu canvas comes first because its controller is handed to most of the builders below.
  // The sub-screens are linked in both directions: the controller gets a pointer to open them, and
  // they get one to return through. Both riding canvases must be complete by now, as their parts
  // are looked up here.
  UIController& screens = BuildCanvasMenu(scene);
  screens.cameraController = &camera;
  screens.parkEditor = &park;
  screens.goUiOnSkate = &canvasSkate;
  screens.goUiJs = &canvasJoy;
  screens.btnMenu = canvasSkate.GetComponent<UISkate>()->btnMenu;
  // Looked up by name and used without a null check, so these names must match the children that
  // BuildCanvasJoy creates.
  screens.rectUiJoyStick = canvasJoy.FindChild("stickPush")->GetComponent<kt::RectTransform>();
  screens.rectUiJoyStickOllie = canvasJoy.FindChild("stickOllie")->GetComponent<kt::RectTransform>();
  UIEditSkater& editSkater = BuildEditSkater(scene);
  editSkater.uiController = &screens;
  editSkater.cameraController = &camera;
  screens.uiEditSkater = &editSkater;
  BuildTrickScreens(scene, screens, camera, park);
  UIEditPark& editPark = BuildEditParkCanvas(scene, park);
  editPark.cameraController = &camera;
  editPark.uiController = &screens;
  // The park editor's screen shares the controller's header instead of having its own.
  editPark.uiHeader = screens.uiHeader;
  screens.uiEditPark = &editPark;
  const OtherParkCanvas otherParks = BuildCanvasOtherPark(scene, screens);
  screens.uiOtherPark = &otherParks.browser;
  screens.uiVisitor = &otherParks.visitors;
  UIPopGoPark& popGoPark = otherParks.pop;
  // The popup's skater is a model of its own that never rides.
  SkaterEdit& posed = AddPosedRider(scene);
  popGoPark.skaterEdit = &posed;
  // The popup asks for the picture through this callback, so it is made when called, not during
  // building. The posed rider is held by reference and must live as long as the popup can call.
  popGoPark.poseModel = [&posed] { return PosedPicture(posed); };
  if (screens.uiHeader && screens.uiHeader->goHeader) AddOnlineMark(*screens.uiHeader->goHeader, screens);
  BuildCanvasDialog(scene, screens);
  // Switched on after the links above are set, so code that runs on activation can rely on them.
  screens.gameObject().SetActive(true);
  return screens;
}

// The hour of the player's day on the device clock, in their own time zone.
float LocalHour(DateTime now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  // Fills the local struct passed in, rather than a static buffer shared with other callers.
  localtime_r(&seconds, &local);
  // Minutes become a fraction and seconds are dropped: 18:45 gives 18.75. The result runs from 0
  // up to just under 24.
  return static_cast<float>(local.tm_hour) + static_cast<float>(local.tm_min) / 60.0f;
}

// Creates the scene's objects and ties them together with plain pointers and callbacks that
// capture by reference, so the linked objects have to stay alive together. The order matters: a
// part is created before the one that receives its address, and links that go both ways are closed
// once the second part exists.
void BuildSoloPark(kt::Scene& scene) {
  // The park's light follows the player's hour.
  GradeDaylight(scene.System<kt::Lighting>(), LocalHour(GameClock::DeviceNow()));
  ParkEditor& parkEditor = CreatePark(scene);
  parkEditor.gameObject().AddComponent<VisitRecorder>();

  kt::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<kt::Camera>();
  camera.AddComponent<kt::GlowEffect>();
  camera.transform().SetPosition({-106, 2.6f, -5});
  // The view direction is worked out from where the camera stands, so the position has to be set
  // first.
  camera.transform().LookAt({-94, 1.0f, 0});
  // The player's controls, before anything that follows them.
  PlayerControls& controls = scene.CreateObject("Controls").AddComponent<PlayerControls>();
  auto& cameraController = camera.AddComponent<CameraController>();
  cameraController.controls = &controls;
  cameraController.parkEditor = &parkEditor;
  // Camera and park editor point at each other; this closes the second half of the pair.
  parkEditor.cameraController = &cameraController;
  BuildCameraSliders(scene, cameraController);
  BuildParkGizmos(scene, parkEditor);
  cameraController.CursorScaling = [&parkEditor](float distance, bool all) { parkEditor.CursorScaling(distance, all); };

  // The HUD samples the sticks before the riders take their step.
  kt::GameObject& canvasJoy = BuildCanvasJoy(scene);
  kt::GameObject& canvasSkate = BuildCanvasSkate(scene);
  // Dereferenced at once, so BuildCanvasSkate must have put a HudLayout on the canvas. The layout
  // then gets both the controls and the stick canvas, which is a separate object.
  HudLayout& hudLayout = *canvasSkate.GetComponent<HudLayout>();
  hudLayout.controls = &controls;
  hudLayout.canvasJoy = &canvasJoy;

  // The template gets its appearance, bot driver and labels here, before ProgressManager is given
  // it further down. A part meant for the riders made from it belongs in this block.
  kt::GameObject& skaterTemplate = BuildSkaterTemplate(scene);
  AddAppearance(skaterTemplate);
  // Bots are riders of the same template, steered by their driver.
  skaterTemplate.AddComponent<SkaterAI>();
  AddRiderLabels(skaterTemplate);
  UIController& screens = BuildScreens(scene, canvasSkate, canvasJoy, cameraController, parkEditor);

  const BattleCanvas battleCanvas = BuildCanvasBattle(scene);
  battleCanvas.uiBattle->uiController = &screens;
  screens.goUiBattle = &battleCanvas.uiBattle->gameObject();

  kt::GameObject& attach = scene.CreateObject("Attach");
  // Kept inactive while its components are added and linked; StartSoloPark switches it on later.
  // Activating it here would let the start-up run with pointers such as progress.uiController
  // still unset.
  attach.SetActive(false);
  attach.AddComponent<TimeManager>().view = battleCanvas.clock;
  GameSound& sound = attach.AddComponent<GameSound>();
  RiderRumble& rumble = attach.AddComponent<RiderRumble>();
  rumble.controls = &controls;
  auto& battle = attach.AddComponent<BattleManager>();
  battle.rumble = &rumble;
  battle.cameraController = &cameraController;
  battle.uiBattle = battleCanvas.uiBattle;
  battle.uiController = &screens;
  // The battle screen was built before its manager, so this link back can only be made now.
  battleCanvas.uiBattle->battleManager = &battle;
  auto& progress = attach.AddComponent<ProgressManager>();
  // The battle manager receives just a function for adding a bot, while progress holds a direct
  // pointer to the manager.
  battle.putBot = [&progress] { progress.PutBot(); };
  progress.battleManager = &battle;
  screens.battleRoom = &progress;
  progress.skaterTemplate = &skaterTemplate;
  progress.parkEditor = &parkEditor;
  progress.cameraController = &cameraController;
  progress.goCanvasSkate = &canvasSkate;
  progress.goCanvasJoy = &canvasJoy;
  progress.uiController = &screens;
  const CommandLine& options = CommandLine::Current();
  progress.DELETEDATA = options.deleteData;
  // -1 marks that no count was given on the command line, which keeps it apart from an explicit 0.
  progress.botsAtStart = options.bots.value_or(-1);
  progress.startParkId = options.parkId;
  // The controller and the settings screen reach the bots, the sound and the guide through
  // callbacks, so they need no pointers to those objects.
  screens.ActParkBots = [&progress] { progress.PutParkBots(); };
  if (screens.uiSetting) {
    screens.uiSetting->ActSwitchBots = [&progress](bool on) { progress.SwitchBots(on); };
    screens.uiSetting->ActVolumes = [&sound](const SoundVolumes& volumes) { sound.SetVolumes(volumes); };
    // The guide is looked up on each call and must be present on the riding canvas, as the result
    // is not checked.
    screens.uiSetting->ActHowToPlay = [&canvasSkate] { canvasSkate.GetComponent<UIGuide>()->Open(); };
    screens.uiSetting->controlsPage->controls = &controls;
  }
}

// "Attach" waking is the start-up: the profile, the park, the player's rider and the bots.
void StartSoloPark(kt::Scene& scene) {
  // Looks at top-level objects only, so "Attach" must stay a root and keep this exact name; if
  // none matches, nothing starts and no error is raised.
  for (const auto& root : scene.roots())
    if (root->name() == "Attach") root->SetActive(true);
}

}  // namespace

// Passes the two functions by address, keeping the wiring step apart from the start-up step.
void RegisterSoloPark() { kt::Application::RegisterScene(kMainScene, BuildSoloPark, StartSoloPark); }
