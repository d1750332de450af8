/*
 * Writes a vector as comma-separated text and reads it back. Writing replaces values that are not
 * finite, while reading refuses them, so text from vecToStr does not fail in strToVec for that
 * reason.
 */
#include "park/VectorText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/scene/FloatChars.h"
#include "platform/scene/Log.h"

namespace {

void AppendComponent(std::string& out, float value) {
  if (!std::isfinite(value)) {
    // A broken pose must not make the whole park unreadable; the jib lands on the origin line instead.
    kt::Log("Park: a non-finite jib coordinate was written as 0");
    value = 0.0f;
  }
  if (value == 0.0f) {  // also -0, which would read back the same anyway
    out += '0';
    return;
  }
  char buffer[32];
  const auto result = kt::FloatToChars(buffer, buffer + sizeof buffer, static_cast<double>(value), 7);
  // The number is written with a small "e"; the park document uses a capital one, as in
  // "1.001791E-05".
  std::replace(buffer, result.ptr, 'e', 'E');
  out.append(buffer, result.ptr);
}

std::optional<float> ParseComponent(std::string_view part) {
  float value = 0.0f;
  const auto result = kt::FloatFromChars(part.data(), part.data() + part.size(), value);
  // The number must use up the whole part, so "1.5x" is refused instead of being read as 1.5.
  if (result.ec != std::errc() || result.ptr != part.data() + part.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace

std::string vecToStr(const glm::vec3& value) {
  std::string out;
  out.reserve(40);
  for (int i = 0; i < 3; ++i) {
    if (i > 0) out += ',';
    AppendComponent(out, value[i]);
  }
  return out;
}

std::optional<glm::vec3> strToVec(const std::string& text) {
  glm::vec3 v{0.0f};
  std::string_view rest = text;
  for (int i = 0; i < 3; ++i) {
    const size_t comma = rest.find(',');
    // The first two parts need a comma after them, the third does not: "1,2" fails at its second
    // part.
    if (comma == std::string_view::npos && i < 2) return std::nullopt;
    // Without a comma the part is all the remaining text. With "1,2,3,4" the third part ends at
    // its comma and the "4" is not looked at.
    const auto component = ParseComponent(rest.substr(0, comma));
    if (!component) return std::nullopt;
    v[i] = *component;
    if (comma != std::string_view::npos) rest.remove_prefix(comma + 1);
  }
  return v;
}
