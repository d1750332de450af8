/*
 * Looks widgets up by name and reads or clicks them directly, or queues pointer events at their
 * screen centre for a later UiSystem::ProcessInput.
 */
#include "platform/ui/UiQuery.h"

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace kt::ui {

bool Click(const Scene& scene, const std::string& name) {
  Button* button = Find<Button>(scene, name);
  return button && button->Click();
}

std::string TextOf(const Scene& scene, const std::string& name) {
  if (auto* t = Find<Text>(scene, name)) return t->text;
  if (auto* f = Find<InputField>(scene, name)) return f->text();
  return {};
}

namespace {
// Relies on the last layout: a widget hidden, clipped at its centre or not yet laid out has no
// position.
std::optional<glm::vec2> CentreOf(Scene& scene, const std::string& name) {
  GameObject* o = scene.Find(name);
  return o ? scene.System<UiSystem>().ScreenPositionOf(*o) : std::nullopt;
}
}  // namespace

bool PressAt(Scene& scene, const std::string& name, Input& input, int pointerId) {
  const auto at = CentreOf(scene, name);
  if (at) input.OnPointerDown(pointerId, *at);
  return at.has_value();
}

bool ReleaseAt(Scene& scene, const std::string& name, Input& input, int pointerId) {
  const auto at = CentreOf(scene, name);
  // The finger is lifted even when the widget is gone, at the pointer's current position.
  input.OnPointerUp(pointerId, at.value_or(input.pointer(pointerId).position));
  return at.has_value();
}

}  // namespace kt::ui
