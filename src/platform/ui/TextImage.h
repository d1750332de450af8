#pragma once
#include <memory>
#include <string_view>

namespace kt {

class Font;
struct Texture;

// `text` on one line as a picture: white letters with a dark outline of `outline` pixels on a transparent
// ground, the letters `pixelSize` pixels high (labels in the 3D scene). Empty text gives a 1 × 1 picture.
std::shared_ptr<Texture> TextImage(Font& font, std::string_view text, int pixelSize, int outline);

}  // namespace kt
