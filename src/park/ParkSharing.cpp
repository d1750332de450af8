#include "park/ParkSharing.h"

#include "core/DB.h"
#include "park/SharedPark.h"
#include "platform/store/DataFolder.h"
#include "ui/PictureController.h"
#include "ui/ScreenText.h"
#include "ui/ShowHide.h"
#include "ui/UIController.h"

using screen_text::ByLang;
using show_hide::Show;

namespace park_sharing {

void ShareMyPark(PictureController& pictures, std::function<void(bool written)> done) {
  pictures.TakePark([done = std::move(done)](const std::vector<uint8_t>& jpeg) {
    const DB& db = DB::instance();
    SharedPark park{SkaterCard::Mine(), db.dbJib.JsonParkMy, jpeg, db.GetUtcTime(false)};
    const bool written = park.Write(kt::DataFolder::Path());
    if (done) done(written);
  });
}

void ShareFromScreen(UIController& screens, kt::GameObject* screen) {
  if (!screens.pictureController) return;
  Show(screen, false);
  screens.ShowHeader(false);
  Show(screens.btnBack, false);
  ShareMyPark(*screens.pictureController, [&screens, screen](bool written) {
    Show(screen, true);
    screens.ShowHeader(true);
    Show(screens.btnBack, true);
    const std::string file = SharedPark::FileOf(kt::DataFolder::Path(), DB::instance().UserID).string();
    screens.PutDialogOk(written ? ByLang("パークを共有しました:\n" + file + "\nこのファイルを友達の shared-parks フォルダへ",
                                         "Your park is shared:\n" + file + "\nGive this file to a friend for their shared-parks folder.")
                                : ByLang("パークを共有できませんでした", "Your park could not be shared."),
                        nullptr);
  });
}

}  // namespace park_sharing
