#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/Font.h"
#include "platform/ui/Utf8.h"

namespace kt {

bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, punctuation, kana, unified ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);
}

namespace {
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
}  // namespace

void TextLayout::Build(Font& font, std::string_view text, float fontSize, float lineSpacing, float wrapWidth) {
  chars.clear();
  lineWidths.clear();
  lineHeight = font.lineHeight() * fontSize * lineSpacing;
  // The glyphs' height sits in the middle of the line box.
  const float glyphHeight = (font.ascender() - font.descender()) * fontSize;
  ascender = font.ascender() * fontSize + (lineHeight - glyphHeight) * 0.5f;

  wrappedLines_.clear();
  uint32_t line = 0;
  size_t lineStart = 0;     // index into chars of the current line's first character
  size_t breakBefore = 0;   // latest index in the current line where it may break; lineStart when none
  float x = 0.0f;
  const auto endLine = [&]() {
    lineStart = breakBefore = chars.size();
    x = 0.0f;
    ++line;
  };
  for (size_t at = 0; at < text.size();) {
    const uint32_t offset = static_cast<uint32_t>(at);
    const char32_t c = DecodeUtf8(text, at);
    if (c == '\n') {
      endLine();
      continue;
    }
    if (c == '\r') continue;
    const float advance = font.Advance(c) * fontSize;
    const bool hasPrevious = chars.size() > lineStart;
    if (hasPrevious) {
      const char32_t previous = chars.back().c;
      if (IsSpace(previous) || BreaksAnywhere(c) || BreaksAnywhere(previous)) breakBefore = chars.size();
    }
    if (wrapWidth > 0.0f && hasPrevious && !IsSpace(c) && x + advance > wrapWidth) {
      // Move the unfinished word to a new line, or break inside it when it has no earlier break.
      const size_t from = breakBefore > lineStart ? breakBefore : chars.size();
      wrappedLines_.push_back(line);
      ++line;
      const float shift = from < chars.size() ? chars[from].x : x;
      for (size_t i = from; i < chars.size(); ++i) {
        chars[i].x -= shift;
        chars[i].line = line;
      }
      x -= shift;
      lineStart = breakBefore = from;
    }
    chars.push_back({c, x, advance, offset, line});
    x += advance;
  }

  lineWidths.assign(line + 1, 0.0f);
  for (const PlacedChar& p : chars) {
    const bool trimmed = IsSpace(p.c) && std::find(wrappedLines_.begin(), wrappedLines_.end(), p.line) != wrappedLines_.end();
    if (!trimmed) lineWidths[p.line] = std::max(lineWidths[p.line], p.x + p.advance);
  }
  width = lineWidths.empty() ? 0.0f : *std::max_element(lineWidths.begin(), lineWidths.end());
}

}  // namespace kt
