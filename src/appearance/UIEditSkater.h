#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/BilingualText.h"
#include "core/WideLayout.h"
#include "appearance/ItemThumbnails.h"
#include "platform/scene/Link.h"
#include "ui/ScreenLinks.h"

namespace kt {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace kt
class CameraController;
class SkaterEdit;
class UIController;

// The skater edit screen: the player's own rider stands in front of the menu camera and changes its look
// part by part. The root menu's six category buttons open an item panel (body, head, top, pants, shoes,
// deck) with item buttons showing pictures of the items and price tags on those not owned, colour and
// variant buttons where the category has them, and markers on the chosen ones. Items not owned can be
// tried on; their prices add up on the check button, and the player buys them all at once or leaves,
// which puts the saved look back. Panels (UIEditSkaterPanels.cpp), choosing and buying
// (UIEditSkater.cpp), the canvas (UIEditSkaterCanvas.cpp).
class UIEditSkater : public kt::Behaviour<UIEditSkater>, public EditSkaterScreen {
 public:
  static constexpr int kCategories = 6;  // 0 bodies, 1 heads, 2 tops, 3 pants, 4 shoes, 5 decks
  // The root menu's button of each category and the category's name in both languages.
  static const std::array<BilingualLabel, kCategories> kCategoryLabels;
  static constexpr int kButtons = 10;    // item and colour buttons
  static constexpr int kTypes = 5;       // variant buttons
  using Selector = std::array<std::array<int32_t, 3>, 2>;  // per sex: item, colour, variant

  // --- Selection state ---------------------------------------------------------------------------------
  std::array<int32_t, 3> personsSelector = {0, 2, 0};
  Selector headsSelector = {{{2, 1, 0}, {4, 1, 0}}};
  Selector topsSelector = {{{1, 0, 0}, {1, 0, 0}}};
  Selector pantsSelector = {{{2, 4, 0}, {1, 4, 0}}};
  Selector shoesSelector = {};
  std::array<std::array<int32_t, 3>, 5> decksSelector = {};
  int32_t sex = 0;
  std::array<std::array<int32_t, kCategories>, 5> cordinatePrices = {};
  std::array<int32_t, kCategories> defaultCordinate = {};
  int32_t defaultInner = 1;
  int32_t lockInnerId = 0;
  int32_t lockInnerPrice = 0;

  // --- Scene objects (BuildEditSkater) --------------------------------------------------------------------
  kt::Link<UIController> uiController{this, "uiController"};
  kt::Link<CameraController> cameraController{this, "cameraController"};
  kt::GameObject* goWearRoot = nullptr;  // the root menu
  kt::GameObject* goThms = nullptr;      // the item panel
  std::array<kt::Button*, kCategories> btnsWearSelect{};
  kt::GameObject* goWakuBtnsTex = nullptr;
  kt::GameObject* goWakuBtnsColors = nullptr;
  kt::GameObject* goWakuBtnsType = nullptr;
  std::array<kt::Button*, kButtons> btnsTex{};
  std::array<kt::Image*, kButtons> thmsTex{};  // the pictures on the item buttons
  std::array<kt::Button*, kButtons> btnsColor{};
  std::array<kt::Button*, kTypes> btnsType{};
  std::array<kt::Image*, kTypes> thmsType{};
  std::array<kt::GameObject*, kButtons> priceTags{};
  std::array<kt::Text*, kButtons> prices{};
  std::array<kt::GameObject*, 3> eachSelectors{};  // markers: item, colour, variant
  kt::GameObject* priceTagSelect = nullptr;
  kt::Link<kt::Text> priceSelect{this, "priceSelect"};
  kt::GameObject* innerSelector = nullptr;
  kt::Button* btnInnerSelector = nullptr;
  kt::GameObject* priceTagSelectInner = nullptr;
  kt::Link<kt::Text> priceSelectInner{this, "priceSelectInner"};
  kt::Button* BtnCheck = nullptr;
  kt::Text* txCheckNum = nullptr;

  // --- Operations -------------------------------------------------------------------------------------------
  void SetAllSelector(const std::unordered_map<std::string, int32_t>& texs) override;
  void ShowRootMenu(bool isStart) override;
  void toPersons(bool isshow);
  void toHeads(bool isshow);
  void toTops(bool isshow);
  void toPants(bool isshow);
  void toShoes(bool isshow);
  void toDecks(bool isshow);
  void BackRoot() override;
  void changeTex(int n);
  void changeColor(int n);
  void changeType(int n);
  void setPriceTags(int ind);
  void setCheckBtn(int ind, int n);
  void resetPriceTag();
  void check();
  int getCurrentType() const;
  bool IsActive() const { return IsRootActive(); }
  bool IsRootActive() const override;
  bool IsThmActive() const override;
  bool IsCheckShown() const override;
  bool IsChangeFace() const override;
  void ReserveTextures() override;
  // The pending total on the check button.
  int32_t CheckTotal() const;
  // The check button's question: what is bought, each at its price, and the total.
  std::string PurchaseQuestion() const;

  void Start() override;
  void Update() override;

 private:
  WideLayout wide_;  // the item thumbnails keep clear of a wide screen's right corner
  // The list an item panel shows (the category open, or none).
  enum class Open { None, Persons, Heads, Tops, Pants, Shoes, Decks };
  // The colours the colour buttons show.
  enum class Colors { Clothes, Hair, Skin, Creatures };

  SkaterEdit* edit() const;
  kt::Scene& ui();
  void openPanel(Open open, int category, int items);
  void closePanel(Open open);
  void showColors(Colors colors, int count);
  void showTypes(int count);
  void showItemPictures(int category);
  void showTypePictures(int category, int item);
  void moveMarker(int marker, kt::Button* onto);
  bool markerOn(int marker, kt::Button* button) const;
  void showHeadsTypes(int item);
  void showTopsTypes(int item);
  // Locks the shirt under an open outer layer when it is not owned.
  void lockInner();
  void clearInnerLock();
  // The top item's variant that wears an outer layer open.
  static bool WornOpen(int item, int variant) { return (item >= 7 && variant == 2) || (item == 9 && variant == 1); }
  void buy();
  void restoreSaved();
  void showCategoryButtons();

  Open open_ = Open::None;
  // A purchase of this visit changed the face; it is stored at once, so the stored look no longer tells.
  bool faceBought_ = false;
  ItemThumbnails thumbnails_;
};

// The skater editor's canvas "goCanvasEditSkater": the root menu "goWearRoot" with the category buttons
// "btnPersons", "btnHeads", "btnTops", "btnPants", "btnShoes", "btnDecks"; the item panel "goThms" with item
// buttons "btnTex0" … "btnTex9" (price tags "priceTag0" … with "txPrice0" …), colour buttons "btnColor0" …
// "btnColor9", variant buttons "btnType0" … "btnType4", the markers, the chosen item's price "txPriceSelect",
// the inner shirt's marker "btnInnerSelector" and price "txPriceSelectInner", and the check button
// "BtnCheck" with its total "txCheckNum". Hidden until the menu opens it.
UIEditSkater& BuildEditSkater(kt::Scene& scene);
