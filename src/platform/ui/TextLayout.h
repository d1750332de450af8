#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

class Font;

// One character placed by the layout, in canvas units: x from the start of its line.
struct PlacedChar {
  char32_t c = 0;
  float x = 0.0f;
  float advance = 0.0f;
  uint32_t byteOffset = 0;  // where the character starts in the text
  uint32_t line = 0;
};

// Lines of a text at a font size, broken at "\n" and, with a wrap width, between words (and between any
// two CJK characters, which have no spaces). Its buffers keep their capacity when built again.
struct TextLayout {
  std::vector<PlacedChar> chars;
  std::vector<float> lineWidths;  // a line broken by wrapping does not count the spaces it ends with
  float width = 0.0f;             // the widest line
  float lineHeight = 0.0f;
  float ascender = 0.0f;          // baseline below the top of a line

  // wrapWidth <= 0: break only at "\n".
  void Build(Font& font, std::string_view text, float fontSize, float lineSpacing, float wrapWidth);
  float height() const { return lineHeight * static_cast<float>(lineWidths.size()); }

 private:
  std::vector<uint32_t> wrappedLines_;
};

// Whether a line may break before or after the character without a space (CJK scripts).
bool BreaksAnywhere(char32_t c);

}  // namespace kt
