// The menu's panels on the menu canvas: settings with the policy page, EX, the class ladder, the rank panel
// and the header's top-up choices.
#include <array>

#include "core/BilingualText.h"
#include "platform/scene/Scene.h"
#include "skater/ButtonUD.h"
#include "ui/ControlsPage.h"
#include "ui/PanelCanvas.h"
#include "ui/QualitySetting.h"
#include "ui/ScreenWidgets.h"
#include "ui/SettingsPages.h"
#include "ui/UIClass.h"
#include "ui/UIController.h"
#include "ui/UIEx.h"
#include "ui/UIHeader.h"
#include "ui/UISetting.h"

using namespace screen_widgets;

namespace {

// The panels' labels in both languages (ON and OFF, COIN and X are the game's words in both; the language
// switch names each language in its own).
constexpr BilingualLabel kLabels[] = {
    {"txSettingTitle", "SETTINGS", "設定"},
    {"btnPageGeneral", "GENERAL", "一般"},
    {"btnPageSound", "SOUND", "サウンド"},
    {"btnPageHelp", "HELP", "ヘルプ"},
    {"txIdLabel", "PLAYER ID", "プレイヤーID"},
    {"txLangLabel", "LANGUAGE", "言語"},
    {"txSoundLabel", "SOUND", "サウンド"},
    {"txMusicLabel", "MUSIC", "音楽"},
    {"txEffectsLabel", "EFFECTS", "効果音"},
    {"txBotLabel", "BOTS", "ボット"},
    {"txQualityLabel", "GRAPHICS", "画質"},
    {"btnQualityLow", "LOW", "低"},
    {"btnQualityMedium", "MEDIUM", "中"},
    {"btnQualityHigh", "HIGH", "高"},
    {"btnQualityAuto", "AUTO", "自動"},
    {"btnPolicy", "PRIVACY POLICY", "プライバシーポリシー"},
    {"btnHowToPlay", "HOW TO PLAY", "遊び方"},
    {"txPolicyTitle", "PRIVACY POLICY", "プライバシーポリシー"},
    {"btnPolicyDetail", "DETAILS", "詳細"},
    {"txExTitle", "EXPERIENCE", "経験値"},
    {"txExNote", "WATCH A VIDEO FOR", "動画を見てもらう"},
    {"btnExSta", "FULL\nSTAMINA", "スタミナ\n全回復"},
    {"btnExCoin", "100\nCOINS", "100\nCOIN"},
    {"txRankTitle", "RANK", "ランク"},
    {"txAddTitle", "TOP UP", "補充"},
    {"btnShowAddCoin", "COINS FOR X", "X を COIN に交換"},
    {"btnShowAddX", "GET X", "X をもらう"},
    {"btnShowAddSta", "REFILL STAMINA", "スタミナ回復"},
    {"btnCloseAdd", "BACK", "戻る"},
};

// Canvas units. Panels sit in the middle below the header.
constexpr float kBelowHeader = -75.0f;
// Shared by the settings panel and the policy page inside it, so the page covers the panel
// exactly.
const glm::vec2 kSettingsSize{1200.0f, 900.0f};

// The menu's panels cover the rider standing behind them: their rows stay legible over the skater's clothes.
constexpr float kPanelOpacity = 0.95f;
// The header's top-up choices are opaque: the menu's buttons under them must not read as choices.
constexpr float kOpaquePanel = 0.98f;

// A panel in the middle below the header with the component `T` on it and its title; hidden.
template <class T>
T& CentredPanel(kt::GameObject& parent, const std::string& name, const glm::vec2& size, const std::string& titleName,
                const std::string& title, kt::Text** titleOut = nullptr) {
  // The panel is hidden before `T` is added, so the component joins an inactive object and the
  // caller can fill in its references before anything is shown. `titleOut` is for callers whose
  // title changes later; the others leave it null.
  kt::Image& panel = kt::ui::CreatePanel(parent, name, size);
  panel.color.a = kPanelOpacity;
  panel.rectTransform().Anchor({0.5f, 0.5f}, {0.0f, kBelowHeader}, size);
  kt::Text& text = Title(panel.gameObject(), titleName, title);
  if (titleOut) *titleOut = &text;
  panel.gameObject().SetActive(false);
  return panel.gameObject().AddComponent<T>();
}

UISetting& AddSettings(kt::GameObject& canvas) {
  // The panel's component collects pointers to the controls as they are made. A label and its
  // control share a line because both are given the same row number, counted from 0 on each page,
  // so moving a setting means changing both.
  UISetting& setting = CentredPanel<UISetting>(canvas, "goSetting", kSettingsSize, "txSettingTitle", "SETTINGS");
  kt::GameObject& p = setting.gameObject();
  setting.goSetting = &p;
  using namespace settings_pages;
  kt::GameObject& general = AddPage(setting, "btnPageGeneral", "goPageGeneral", "GENERAL");
  RowLabel(general, "txIdLabel", "PLAYER ID", 0);
  setting.txId = &kt::ui::CreateText(general, "txId", "", 46.0f);
  setting.txId->alignment = kt::TextAlign::MiddleLeft;
  setting.txId->rectTransform().Anchor({0.0f, 1.0f}, {490.0f, RowTop(0)}, {640.0f, kRow});
  RowLabel(general, "txLangLabel", "LANGUAGE", 1);
  // The last three arguments are references to UISetting's fields, which Switch fills with its two
  // buttons and its knob. The language names are not in kLabels, so they read the same in both
  // languages.
  Switch(general, "goLang", 1, "EN", "日本語", "btnLangEn", "btnLangJa", setting.btnLangEn, setting.btnLangJa, setting.rectLang);
  RowLabel(general, "txBotLabel", "BOTS", 2);
  Switch(general, "goBot", 2, "ON", "OFF", "btnBotOn", "btnBotOff", setting.btnBotOn, setting.btnBotOff, setting.rectBot);
  // QualitySetting builds its own label, so it gets the top of row 3 rather than a row number.
  setting.graphics = &QualitySetting::Add(general, RowTop(3));

  kt::GameObject& sound = AddPage(setting, "btnPageSound", "goPageSound", "SOUND");
  RowLabel(sound, "txSoundLabel", "SOUND", 0);
  Switch(sound, "goSound", 0, "ON", "OFF", "btnSoundOn", "btnSoundOff", setting.btnSoundOn, setting.btnSoundOff,
         setting.rectSound);
  RowLabel(sound, "txMusicLabel", "MUSIC", 1);
  setting.sliderMusic = &VolumeSlider(sound, "sliderMusic", 1);
  RowLabel(sound, "txEffectsLabel", "EFFECTS", 2);
  setting.sliderEffects = &VolumeSlider(sound, "sliderEffects", 2);

  setting.controlsPage = &ControlsPage::Add(setting);

  kt::GameObject& help = AddPage(setting, "btnPageHelp", "goPageHelp", "HELP");
  const glm::vec2 helpButton{520.0f, kt::theme::kTouchTarget};
  setting.btnHowToPlay = &MenuButton(help, "btnHowToPlay", "HOW TO PLAY", helpButton);
  setting.btnHowToPlay->rectTransform().Anchor({0.0f, 1.0f}, {70.0f, RowTop(0)}, helpButton);
  setting.btnPolicy = &MenuButton(help, "btnPolicy", "PRIVACY POLICY", helpButton);
  setting.btnPolicy->rectTransform().Anchor({0.0f, 1.0f}, {70.0f, RowTop(1)}, helpButton);

  // The policy page is a child of the settings panel, made after the other pages so that it lies
  // over them, and it closes along with the panel. Its own colour replaces the panel's to hide the
  // rows beneath.
  kt::Image& policy = kt::ui::CreatePanel(p, "goPolicy", kSettingsSize);
  policy.color = glm::vec4(0.05f, 0.07f, 0.10f, 0.97f);
  setting.goPolicy = &policy.gameObject();
  Title(policy.gameObject(), "txPolicyTitle", "PRIVACY POLICY");
  // Both language versions are made through this helper at the same spot, so just one may be
  // active at a time; the returned object is what gets switched. The text is 1200 - 140 = 1060
  // units wide and runs from 150 to 630 below the top, clear of the DETAILS button, which starts
  // at 720.
  auto policyText = [&](const std::string& name, const std::string& text) {
    kt::Text& t = kt::ui::CreateText(policy.gameObject(), name, text, 40.0f);
    t.wrap = true;
    t.lineSpacing = 1.2f;
    t.alignment = kt::TextAlign::UpperLeft;
    t.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -150.0f}, {kSettingsSize.x - 140.0f, 480.0f});
    return &t.gameObject();
  };
  setting.goTxPolicyJa = policyText(
      "goTxPolicyJa",
      "Kickturn の進行データ（名前、通貨、トリック、見た目、パーク）はこの端末の中だけに保存され、どこにも送信されません。"
      "広告と動画は配信パートナーが表示します。パートナーのプライバシーポリシーは「詳細」から読めます。");
  setting.goTxPolicyEn = policyText(
      "goTxPolicyEn",
      "Kickturn keeps your progress (your name, currencies, tricks, looks and park) on this device only; nothing "
      "is sent anywhere. Adverts and videos are shown by the publisher's partner, whose privacy policy DETAILS "
      "opens.");
  setting.btnPolicyDetail = &MenuButton(policy.gameObject(), "btnPolicyDetail", "DETAILS", {400.0f, 130.0f});
  setting.btnPolicyDetail->rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 50.0f}, {400.0f, 130.0f});
  policy.gameObject().SetActive(false);
  return setting;
}

UIEx& AddEx(kt::GameObject& canvas) {
  const glm::vec2 size{1240.0f, 700.0f};
  UIEx& ex = CentredPanel<UIEx>(canvas, "goEx", size, "txExTitle", "EXPERIENCE");
  kt::GameObject& p = ex.gameObject();
  ex.goEx = &p;
  ex.txEx = &kt::ui::CreateText(p, "txEx", "", 96.0f);
  ex.txEx->color = kt::theme::kAccent;
  ex.txEx->rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -150.0f}, {800.0f, 130.0f});
  kt::Text& note = kt::ui::CreateText(p, "txExNote", "WATCH A VIDEO FOR", 40.0f);
  note.color = kt::theme::kTextMuted;
  note.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -300.0f}, {800.0f, 70.0f});
  const glm::vec2 offer{360.0f, 200.0f};
  // The order here must match the three assignments after the loop, which hand the buttons to UIEx
  // by index. "10 X" has no entry in kLabels and stays the same in both languages.
  const std::array<std::pair<const char*, const char*>, 3> offers = {
      {{"btnExSta", "FULL\nSTAMINA"}, {"btnExCoin", "100\nCOINS"}, {"btnExX", "10 X"}}};
  std::array<kt::Button*, 3> buttons{};
  for (size_t i = 0; i < offers.size(); ++i) {
    buttons[i] = &MenuButton(p, offers[i].first, offers[i].second, offer, i == 0);
    // Subtracting 1 centres the row of three: the offsets are -390, 0 and 390. Together the
    // buttons take 3 * 360 + 2 * 30 = 1140 of the panel's 1240 units, which leaves 50 at either
    // side.
    buttons[i]->rectTransform().Anchor({0.5f, 0.0f}, {(static_cast<float>(i) - 1.0f) * (offer.x + 30.0f), 60.0f}, offer);
  }
  ex.btnExSta = buttons[0];
  ex.btnExCoin = buttons[1];
  ex.btnExX = buttons[2];
  return ex;
}

UIClass& AddClass(kt::GameObject& canvas) {
  // The ladder on the left, the note on how classes are counted on the right.
  const glm::vec2 size{1400.0f, 860.0f};
  kt::Text* ladderName = nullptr;
  // The title starts empty and is kept as txName, since here it holds a class name rather than a
  // fixed heading. It therefore has no entry in kLabels.
  UIClass& ladder = CentredPanel<UIClass>(canvas, "goClass", size, "txClassName", "", &ladderName);
  kt::GameObject& p = ladder.gameObject();
  ladder.goClass = &p;
  ladder.txName = ladderName;
  // The rungs around the panel's middle, lowest class at the bottom.
  kt::GameObject& rungs = kt::ui::CreateGroup(p, "goRungs");
  kt::ui::RectOf(rungs).Anchor({0.5f, 0.5f}, {-250.0f, -40.0f}, {900.0f, 600.0f});
  // StrClasses and linePosY are read with the same index, so both need kClasses entries in the
  // same order. The heights are measured from the middle of goRungs, as is the line's.
  for (int c = 0; c < UIClass::kClasses; ++c) {
    kt::Text& rung = kt::ui::CreateText(rungs, std::string("txRung") + UIClass::StrClasses[c], UIClass::StrClasses[c], 40.0f);
    rung.color = kt::theme::kTextMuted;
    rung.rectTransform().Anchor({0.5f, 0.5f}, {-220.0f, UIClass::linePosY[c]}, {200.0f, 52.0f});
  }
  kt::Image& line = kt::ui::CreateImage(rungs, "goLine", kt::theme::kAccent, {360.0f, 10.0f});
  line.cornerRadius = 5.0f;
  // The line spans -120 to 240 around the group's middle, starting just where the rung labels end
  // (-220 + 100 = -120). It begins at height 0, and its rectangle is handed to UIClass as goLine.
  line.rectTransform().Anchor({0.5f, 0.5f}, {60.0f, 0.0f}, {360.0f, 10.0f});
  ladder.goLine = &line.rectTransform();
  ladder.txNum = &kt::ui::CreateText(rungs, "txNum", "", 48.0f);
  // Hangs directly below the group of rungs. The group's lower edge is 340 units under the panel's
  // middle and this text ends at 420, just inside the panel's half height of 430.
  ladder.txNum->rectTransform().Anchor({0.5f, 0.0f}, {0.0f, -80.0f}, {820.0f, 80.0f});
  ladder.txNote = &kt::ui::CreateText(p, "txClassNote", "", 44.0f);
  ladder.txNote->wrap = true;
  ladder.txNote->lineSpacing = 1.2f;
  ladder.txNote->alignment = kt::TextAlign::MiddleLeft;
  ladder.txNote->rectTransform().Anchor({1.0f, 0.5f}, {-60.0f, -40.0f}, {520.0f, 500.0f});
  ladder.txNote->rectTransform().pivot = {1.0f, 0.5f};
  return ladder;
}

UIRank& AddRank(kt::GameObject& canvas) {
  return CentredPanel<UIRank>(canvas, "goRank", {900.0f, 700.0f}, "txRankTitle", "RANK");
}

}  // namespace

void AddMenuPanels(kt::GameObject& canvas, UIController& controller) {
  // Settings and EX get a pointer back to the controller; the class ladder and the rank panel are
  // given none here. The caller must have the controller on the canvas already.
  UISetting& setting = AddSettings(canvas);
  setting.uiController = &controller;
  controller.uiSetting = &setting;
  UIEx& ex = AddEx(canvas);
  ex.uiController = &controller;
  controller.uiEx = &ex;
  controller.uiClass = &AddClass(canvas);
  controller.uiRank = &AddRank(canvas);
  // Runs once the panels exist, as labels are found by object name. The table's top-up entries
  // have no objects yet at this point; AddTopUpChoices applies the same table again for them.
  LabelBothLanguages(canvas, kLabels);
}

void AddTopUpChoices(kt::GameObject& canvas, UIHeader& header) {
  // Three choices under the title, and the way back set apart below them.
  kt::GameObject& dimmer = ModalPanel(canvas, "AddPanel", {900.0f, 780.0f});
  // Relies on ModalPanel naming its inner box "Panel"; the result is used without a null check.
  kt::GameObject& p = *dimmer.FindChild("Panel");
  p.GetComponent<kt::Image>()->color.a = kOpaquePanel;  // the menu's buttons do not show through
  Title(p, "txAddTitle", "TOP UP");
  const glm::vec2 choice{640.0f, 130.0f};
  const std::array<std::pair<const char*, const char*>, 3> choices = {
      {{"btnShowAddCoin", "COINS FOR X"}, {"btnShowAddX", "GET X"}, {"btnShowAddSta", "REFILL STAMINA"}}};
  std::array<kt::Button*, 3> buttons{};
  for (size_t i = 0; i < choices.size(); ++i) {
    buttons[i] = &MenuButton(p, choices[i].first, choices[i].second, choice);
    // The choices start 150, 300 and 450 units below the panel's top, so the last ends at 580.
    // BACK starts at 780 - 40 - 130 = 610, a gap of 30 against the 20 between choices. A fourth
    // choice would need a taller panel.
    buttons[i]->rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -150.0f - static_cast<float>(i) * (choice.y + 20.0f)}, choice);
  }
  header.btnShowAddCoin = buttons[0];
  header.btnShowAddX = buttons[1];
  header.btnShowAddSta = buttons[2];
  header.btnCloseAdd = &MenuButton(p, "btnCloseAdd", "BACK", {380.0f, 130.0f});
  header.btnCloseAdd->rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 40.0f}, {380.0f, 130.0f});
  // The header keeps the dimmer, not the inner box, so showing or hiding AddPanel takes both
  // together.
  header.AddPanel = &dimmer;
  LabelBothLanguages(dimmer, kLabels);
  dimmer.SetActive(false);
}
