/*
 * Converts between UTF-8 bytes and code points and steps through text by byte offset. DecodeUtf8
 * does the real work: the stepping and counting functions call it, so they agree on where a
 * character starts, even in malformed text. A bad sequence costs one byte, so loops built on it
 * always move forward.
 */
#include "platform/ui/Utf8.h"

namespace kt {
namespace {
constexpr char32_t kReplacement = 0xFFFD;
bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

// The caller must pass `at` below text.size(), since the lead byte is read unchecked.
char32_t DecodeUtf8(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
  } else {
    ++at;
    return kReplacement;
  }
  if (at + length > text.size()) {
    ++at;
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    if (!Continuation(byte(at + i))) {
      ++at;
      return kReplacement;
    }
    c = c << 6 | (byte(at + i) & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not characters.
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 80 would give 0, below the two-byte minimum 0x80, so it is rejected; the 80 then decodes as
  // a second U+FFFD.
  if (c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++at;
    return kReplacement;
  }
  at += length;
  return c;
}

// The euro sign, 0x20AC, takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

size_t PreviousCodePoint(std::string_view text, size_t at) {
  // Walk back to the last position from which decoding lands exactly on `at`.
  size_t start = at > 4 ? at - 4 : 0;
  // Fallback when no decode ends on `at`, as when `at` lies inside a character; at 0 it stays 0.
  size_t previous = at > 0 ? at - 1 : 0;
  for (size_t i = start; i < at;) {
    const size_t here = i;
    DecodeUtf8(text, i);
    if (i == at) return here;
    if (i > at) break;
  }
  return previous;
}

size_t NextCodePoint(std::string_view text, size_t at) {
  if (at >= text.size()) return text.size();
  DecodeUtf8(text, at);
  return at;
}

size_t CountCodePoints(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) DecodeUtf8(text, i);
  return count;
}

}  // namespace kt
