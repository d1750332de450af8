#include "appearance/UIEditSkater.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFactory.h"
#include "ui/ScreenWidgets.h"

namespace {
bool Shown(const kt::GameObject* o) { return o && o->activeSelf(); }

constexpr float kEdge = 60.0f;
constexpr float kTop = -200.0f;  // below the header
const glm::vec2 kCategoryButton{500.0f, 130.0f};
}  // namespace

void UIEditSkater::ShowRootMenu(bool isStart) {
  if (goWearRoot) goWearRoot->SetActive(isStart);
}

bool UIEditSkater::IsRootActive() const { return Shown(goWearRoot); }
bool UIEditSkater::IsThmActive() const { return Shown(goThms); }

void UIEditSkater::BackRoot() {
  if (goThms) goThms->SetActive(false);
  ShowRootMenu(true);
}

bool UIEditSkater::IsCheckShown() const { return BtnCheck && BtnCheck->gameObject().activeSelf(); }

void UIEditSkater::SetAllSelector(const std::unordered_map<std::string, int32_t>&) {}

UIEditSkater& BuildEditSkater(kt::Scene& scene) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "goCanvasEditSkater", 2);
  UIEditSkater& editor = canvas.AddComponent<UIEditSkater>();
  kt::GameObject& root = screen_widgets::Column(canvas, "goWearRoot", 1.0f, {-kEdge, kTop}, kCategoryButton.x, 14.0f);
  root.GetComponent<kt::LayoutGroup>()->cellSize.y = kCategoryButton.y;
  static constexpr std::array<std::pair<const char*, const char*>, UIEditSkater::kCategories> kCategories = {{
      {"btnPersons", "BODY"}, {"btnHeads", "HEAD"}, {"btnTops", "TOP"},
      {"btnPants", "PANTS"}, {"btnShoes", "SHOES"}, {"btnDecks", "DECK"},
  }};
  for (size_t i = 0; i < kCategories.size(); ++i)
    editor.btnsWearSelect[i] = &screen_widgets::MenuButton(root, kCategories[i].first, kCategories[i].second, kCategoryButton);
  root.SetActive(false);
  editor.goWearRoot = &root;
  return editor;
}
