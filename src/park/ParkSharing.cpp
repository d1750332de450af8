#include "park/ParkSharing.h"
#include "core/ProfileLink.h"

#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/DB.h"
#include "park/OnlineSession.h"
#include "park/SharedPark.h"
#include "platform/render/Lighting.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "ui/PictureController.h"
#include "ui/ScreenLinks.h"
#include "ui/ScreenText.h"

using screen_text::ByLang;

namespace park_sharing {

namespace {

// The park's picture is taken from high above its south side, with the haze and the shadows reaching over
// the whole park; the view the player had comes back afterwards.
class OverviewShot {
 public:
  explicit OverviewShot(kt::Scene& scene) : lighting_(scene.System<kt::Lighting>()), saved_(lighting_) {
    if (kt::GameObject* o = scene.FindWithTag("MainCamera")) camera_ = &o->transform();
    if (camera_) {
      position_ = camera_->position();
      rotation_ = camera_->rotation();
      camera_->SetPosition({0.0f, 120.0f, -130.0f});
      camera_->LookAt({0.0f, 0.0f, -5.0f});
    }
    lighting_.fogStart = 260.0f;
    lighting_.fogEnd = 800.0f;
    lighting_.shadowExtent = 240.0f;
  }
  // Called by hand rather than from a destructor: the shot is copied into the callback, and a
  // destructor would put the view back as soon as ShareFromScreen returned, before the picture. It
  // is const because the callback holds its copy as const.
  void Restore() const {
    if (camera_) {
      camera_->SetPosition(position_);
      camera_->SetRotation(rotation_);
    }
    lighting_.fogStart = saved_.fogStart;
    lighting_.fogEnd = saved_.fogEnd;
    lighting_.shadowExtent = saved_.shadowExtent;
  }

 private:
  // Holds just the three values the shot changes, so other lighting settings are left alone on the
  // way back.
  struct Haze {
    explicit Haze(const kt::Lighting& l) : fogStart(l.fogStart), fogEnd(l.fogEnd), shadowExtent(l.shadowExtent) {}
    float fogStart, fogEnd, shadowExtent;
  };
  // Must stay declared before saved_, which is initialized from it.
  kt::Lighting& lighting_;
  Haze saved_;
  // Null when no object is tagged MainCamera; the shot then changes the lighting alone.
  kt::Transform* camera_ = nullptr;
  glm::vec3 position_{0.0f};
  glm::quat rotation_{};
};

}  // namespace

void ShareMyPark(PictureController& pictures, std::function<void(bool written)> done) {
  // With a server the share goes there too (the session outlives the scene).
  OnlineSession* online = pictures.scene().System<OnlineLink>().session;
  pictures.TakePark([done = std::move(done), online, &db = ProfileOf(pictures)](const std::vector<uint8_t>& jpeg) {
    SharedPark park{SkaterCard::Mine(db), db.dbJib.JsonParkMy, jpeg, db.GetUtcTime(false)};
    const bool written = park.Write(kt::DataFolder::Path());
    if (written && online) online->ShareMyPark(park);
    if (done) done(written);
  });
}

void ShareFromScreen(kt::Scene& scene, ParkScreens& screens, bool overview) {
  PictureController* pictures = screens.Pictures();
  if (!pictures) return;
  // The park alone is photographed: every canvas that shows hides for the picture's frame.
  std::vector<kt::GameObject*> hidden;
  for (const auto& root : scene.roots())
    if (root->activeSelf() && root->GetComponent<kt::Canvas>()) {
      root->SetActive(false);
      hidden.push_back(root.get());
    }
  std::optional<OverviewShot> view;
  if (overview) view.emplace(scene);
  const bool online = scene.System<OnlineLink>().session != nullptr;
  ShareMyPark(*pictures, [&screens, hidden, view, online, &profile = ProfileOf(scene)](bool written) {
    if (view) view->Restore();
    for (kt::GameObject* o : hidden) o->SetActive(true);
    // The file's name, not its path: the player finds it in the data folder's shared-parks.
    const std::string file = SharedPark::FileOf(kt::DataFolder::Path(), profile.UserID).filename().string();
    if (written && online) {
      screens.PutDialogOk(ByLang(profile, "パークをオンラインで共有しました\n(サーバーがないときは戻ったときに送ります)",
                                 "Your park is shared online.\n(Should the server be away, it goes when it is back.)"),
                          nullptr);
      return;
    }
    screens.PutDialogOk(written ? ByLang(profile, "パークを共有しました。\nshared-parks フォルダの " + file + " を友達に渡してください",
                                         "Your park is shared.\nGive " + file + " from your shared-parks folder to a friend.")
                                : ByLang(profile, "パークを共有できませんでした", "Your park could not be shared."),
                        nullptr);
  });
}

}  // namespace park_sharing
