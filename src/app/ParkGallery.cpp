// "gallery/park": a freshly generated first park, seen from high above and from a rider's height in turn
// (three seconds each, the view from above first). Nothing is saved: the player's park file stays as it is.
#include <array>

#include "app/GalleryStage.h"
#include "app/Scenes.h"
#include "core/DB.h"
#include "park/ParkEditor.h"
#include "park/ParkGenerator.h"
#include "park/ParkRoot.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"

namespace {

struct View {
  glm::vec3 position;
  glm::vec3 target;
  float fogStart, fogEnd, shadowExtent;  // from above, the haze and the shadows reach over the whole park
};

// From high above the middle of the park, and from a rider's height between two sections, looking at the middle one.
constexpr std::array<View, 2> kViews = {View{{0, 185, -60}, {0, 0, -6}, 260, 800, 240},
                                        View{{-22, 2.4f, -40}, {0, 1.2f, -8}, 60, 320, 90}};

class ViewCycler : public kt::Behaviour<ViewCycler> {
 public:
  static constexpr float kSecondsPerView = 3.0f;

  void Start() override { Show(0); }
  void Update() override {
    const int view = static_cast<int>(scene().time().time / kSecondsPerView) % static_cast<int>(kViews.size());
    if (view != shown_) Show(view);
  }

 private:
  void Show(int view) {
    shown_ = view;
    transform().SetPosition(kViews[view].position);
    transform().LookAt(kViews[view].target);
    kt::Lighting& lighting = scene().System<kt::Lighting>();
    lighting.fogStart = kViews[view].fogStart;
    lighting.fogEnd = kViews[view].fogEnd;
    lighting.shadowExtent = kViews[view].shadowExtent;
  }
  int shown_ = -1;
};

void BuildParkGallery(kt::Scene& scene) {
  ParkEditor& editor = CreatePark(scene);
  editor.generator->Generate(false);
  editor.SetAllTouchColliders(false);
  editor.changeGroundTilling(ParkEditor::kRideTiling);

  kt::Camera& camera = AddGalleryCamera(scene);
  camera.farClip = 900.0f;
  camera.gameObject().AddComponent<ViewCycler>();
}

}  // namespace

void RegisterParkGallery() { kt::Application::RegisterScene(std::string(kGalleryPrefix) + "park", BuildParkGallery); }
