/*
 * Lists the UI objects that ShownObjects reports as one JSON text, with each box given both in
 * window pixels and in canvas units. Ordered JSON keeps the keys in the order they are written
 * here.
 */
#include "app/UiDump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

// Hundredths of a pixel or unit are plenty, and keep the dump short.
float Rounded(float v) { return std::round(v * 100.0f) / 100.0f; }
nlohmann::json Box(float x, float y, float w, float h) { return {Rounded(x), Rounded(y), Rounded(w), Rounded(h)}; }

}  // namespace

std::string UiDumpJson(const kt::UiSystem& ui, float pixelRatio) {
  const glm::vec2 screen(ui.screenSize());
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  for (const kt::UiSystem::Shown& s : ui.ShownObjects()) {
    const float scale = s.canvas->scaleFactor();
    const kt::UiRect px = s.rect.Scaled(scale);
    nlohmann::ordered_json o;
    o["name"] = s.object->name();
    const auto* text = s.object->GetComponent<kt::Text>();
    const auto* field = s.object->GetComponent<kt::InputField>();
    // A Text component wins over an input field; an object with neither gets null, which differs
    // from an empty text.
    o["text"] = text ? nlohmann::json(text->text) : field ? nlohmann::json(field->text()) : nlohmann::json();
    // Flips y so that it counts down from the window's top: with a height of 1080, a top edge at
    // 1000 gives 80. The "ref" box below is not flipped.
    o["px"] = Box(px.min.x, screen.y - px.max.y, px.width(), px.height());
    o["ref"] = Box(s.rect.min.x, s.rect.min.y, s.rect.width(), s.rect.height());
    o["fontPx"] = text ? nlohmann::json(Rounded(text->fontSize * scale)) : nlohmann::json();
    o["taps"] = s.takesTaps;
    objects.push_back(std::move(o));
  }
  nlohmann::ordered_json dump;
  dump["window"] = {{"width", screen.x}, {"height", screen.y}, {"pixelRatio", pixelRatio}};
  dump["objects"] = std::move(objects);
  // Texts come from players (names) and files: a broken UTF-8 sequence is replaced, never a failed dump.
  return dump.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
