/*
 * Turns characters into em metrics and into bitmaps packed in one shared atlas. A character is
 * first resolved to a face and a glyph index, then rasterised at a pixel size and outline width,
 * and both results are cached. Each new bitmap widens a range of dirty rows, which TakeDirtyRows
 * hands out and resets. Once a bitmap finds no room, new glyphs are refused until BeginFrame
 * clears the atlas and raises the generation, so BeginFrame has to run before the frame's drawing.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_ADVANCES_H

#include <algorithm>
#include <unordered_map>

#include "platform/scene/Log.h"

namespace kt {
namespace {
constexpr int kPadding = 1;  // empty texels around each glyph so filtering never picks up a neighbour

// Bits 0-7 hold the outline, 8-23 the pixel size, 24-47 the glyph index and 56-63 the face. Face
// 1, index 5, size 32 and outline 2 give 0x0100000005002002.
uint64_t GlyphKey(uint32_t face, uint32_t index, int pixelSize, int outline) {
  return static_cast<uint64_t>(face) << 56 | static_cast<uint64_t>(index & 0xFFFFFFu) << 24 |
         static_cast<uint64_t>(std::clamp(pixelSize, 1, 65535)) << 8 | static_cast<uint64_t>(std::clamp(outline, 0, 255));
}
}  // namespace

struct Font::Impl {
  FT_Library library = nullptr;
  std::vector<FT_Face> faces;
  std::vector<int> pixelSizes;  // the size each face is set to now
  FT_Stroker stroker = nullptr;
  std::unordered_map<char32_t, CharInfo> chars;
  std::unordered_map<uint64_t, Glyph> glyphs;

  // The stroker and the faces live inside the library, so they are released before it.
  ~Impl() {
    if (stroker) FT_Stroker_Done(stroker);
    for (FT_Face f : faces) FT_Done_Face(f);
    if (library) FT_Done_FreeType(library);
  }
};

Font& Font::Default() {
  static Font font({kLatinPath, kCjkPath});
  return font;
}

Font::Font(const std::vector<std::string>& paths) : impl_(std::make_unique<Impl>()) {
  atlas_.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
  if (FT_Init_FreeType(&impl_->library) != 0) {
    Log("Font: FreeType does not start; texts will not show");
    return;
  }
  FT_Stroker_New(impl_->library, &impl_->stroker);
  bool first = true;
  for (const std::string& path : paths) {
    FT_Face face = nullptr;
    if (FT_New_Face(impl_->library, path.c_str(), 0, &face) != 0) {
      Log("Font: cannot load " + path);
      continue;
    }
    impl_->faces.push_back(face);
    // 0 stands for "not set yet", so the first Raster at a positive size sets the face.
    impl_->pixelSizes.push_back(0);
    // Lines are tall enough for every face.
    const float em = static_cast<float>(face->units_per_EM);
    const float ascender = static_cast<float>(face->ascender) / em, descender = static_cast<float>(face->descender) / em;
    const float height = static_cast<float>(face->height) / em;
    ascender_ = first ? ascender : std::max(ascender_, ascender);
    // Descenders are negative, so the minimum is the one reaching furthest below the baseline.
    descender_ = first ? descender : std::min(descender_, descender);
    lineHeight_ = first ? height : std::max(lineHeight_, height);
    first = false;
  }
  if (impl_->faces.empty()) Log("Font: no font file found; texts will not show");
}

Font::~Font() = default;

bool Font::loaded() const { return !impl_->faces.empty(); }

// Looks a character up once and caches the result, even when no face has it: face 0 and index 0
// then remain. The advance is read in unscaled font units, so 1024 units in a 2048-unit em give
// 0.5 whatever the raster size.
const Font::CharInfo& Font::Char(char32_t c) {
  auto it = impl_->chars.find(c);
  if (it != impl_->chars.end()) return it->second;
  CharInfo info;
  // The first face that has the character; without one, the first face's box for a missing glyph.
  for (uint32_t f = 0; f < impl_->faces.size(); ++f)
    if (const FT_UInt index = FT_Get_Char_Index(impl_->faces[f], c); index != 0) {
      info.face = f;
      info.index = index;
      break;
    }
  if (!impl_->faces.empty()) {
    const FT_Face face = impl_->faces[info.face];
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face, info.index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING, &advance) == 0)
      info.advance = static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
  }
  return impl_->chars.emplace(c, info).first->second;
}

float Font::Advance(char32_t c) { return Char(c).advance; }

// Fills shelves from left to right; a glyph that would cross the right edge opens a new shelf
// below the tallest glyph of the current one. A 20 x 30 bitmap takes 22 x 32 texels with its
// padding, and `at` points one texel inside that area.
bool Font::Place(glm::ivec2 size, glm::ivec2& at) {
  size += 2 * kPadding;
  if (size.x > kAtlasSize || size.y > kAtlasSize) return false;
  if (shelfX_ + size.x > kAtlasSize) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  if (shelfY_ + size.y > kAtlasSize) return false;
  at = glm::ivec2(shelfX_ + kPadding, shelfY_ + kPadding);
  shelfX_ += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return true;
}

const Font::Glyph& Font::Raster(char32_t c, int pixelSize, int outlinePixels) {
  // Returned for failures without being cached, so the same glyph is tried again on a later call.
  static const Glyph kNone;
  if (impl_->faces.empty()) return kNone;
  const CharInfo info = Char(c);
  const uint32_t index = info.index;
  const uint64_t key = GlyphKey(info.face, index, pixelSize, outlinePixels);
  if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;
  // Tested after the lookup, so glyphs already in a full atlas can still be drawn.
  if (full_) return kNone;

  FT_Face face = impl_->faces[info.face];
  // FreeType keeps the current size in the face itself, so it must match before the glyph is
  // loaded.
  if (impl_->pixelSizes[info.face] != pixelSize) {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    impl_->pixelSizes[info.face] = pixelSize;
  }
  // Light hinting keeps the horizontal shapes and advances as designed, so glyphs match the layout.
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return kNone;
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return kNone;
  if (outlinePixels > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    // The radius is in 1/64 pixel: an outline of 3 pixels passes 192.
    FT_Stroker_Set(impl_->stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border only, which gives a grown solid shape, and replaces `glyph` after
    // destroying the source.
    FT_Glyph_StrokeBorder(&glyph, impl_->stroker, false, true);
  }
  Glyph result;
  // On success this also swaps `glyph` for the bitmap and frees the old one, so a single
  // FT_Done_Glyph is enough on either path below.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    const glm::ivec2 size(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    glm::ivec2 at(0);
    if (size.x > 0 && size.y > 0) {
      if (Place(size, at)) {
        // Copied row by row because a bitmap row may be longer in memory (`pitch`) than its
        // visible width.
        for (int y = 0; y < size.y; ++y)
          std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch, size.x,
                      &atlas_[static_cast<size_t>(at.y + y) * kAtlasSize + at.x]);
        // An empty range sits at 0, so it is moved to this glyph first; otherwise the minimum
        // would stay at row 0 and too many rows would count as dirty.
        if (dirtyEnd_ <= dirtyFirst_) dirtyFirst_ = dirtyEnd_ = at.y;
        dirtyFirst_ = std::min(dirtyFirst_, at.y);
        dirtyEnd_ = std::max(dirtyEnd_, at.y + size.y);
        result = {true, at, size, {bitmapGlyph->left, bitmapGlyph->top}};
      } else {
        full_ = true;  // cleared before the next frame; this frame's later glyphs are skipped
        FT_Done_Glyph(glyph);
        return kNone;
      }
    }
  }
  FT_Done_Glyph(glyph);
  // Blank glyphs are cached too, with `valid` false. The reference holds until ClearAtlas, since
  // later insertions do not move the map's elements.
  return impl_->glyphs.emplace(key, result).first->second;
}

bool Font::TakeDirtyRows(int& first, int& end) {
  if (dirtyEnd_ <= dirtyFirst_) return false;
  first = dirtyFirst_;
  end = dirtyEnd_;
  dirtyFirst_ = dirtyEnd_ = 0;
  return true;
}

void Font::BeginFrame() {
  if (full_) ClearAtlas();
}

// Drops bitmaps and their positions together, as a cached glyph would otherwise point at erased
// texels. The character metrics stay, because they do not depend on the atlas.
void Font::ClearAtlas() {
  Log("Font: glyph atlas full, cleared");
  std::fill(atlas_.begin(), atlas_.end(), 0);
  impl_->glyphs.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  full_ = false;
  dirtyFirst_ = dirtyEnd_ = 0;
  ++generation_;
}

}  // namespace kt
