// The wardrobe's textures, painted by name: "Texture/heads/…", "Texture/tops/…", "Texture/pants/…",
// "Texture/shoes/…", "Texture/decks/…", "Texture/persons/…", and the default face "Texture/ui/thm0".
// Garments are laid out as the part models map them (RiderBuild.h): the front on the left half, the back
// on the right, height downwards; heads once round; shoes heel to toe; decks tail to nose.
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "content/Content.h"
#include "content/Noise.h"
#include "content/Paint.h"
#include "content/WearColors.h"
#include "platform/resources/Resources.h"

namespace {

using glm::vec3;

// floor rather than truncation keeps stripes even across zero: -0.25 gives 0.75. The deck patterns
// rely on this, as their coordinates run from -1 to 1.
float Fract(float x) { return x - std::floor(x); }
float Grain(float u, float v, uint32_t seed, int cells = 64) { return TilingNoise(u * cells, v * cells, cells, seed) - 0.5f; }
// Distance from (u, v) to (cu, cv), the u axis stretched by `aspect` (a texture spread over a long piece).
float Dist(float u, float v, float cu, float cv, float aspect = 1.0f) { return std::hypot((u - cu) * aspect, v - cv); }

// The name keeps its leading underscore: "cap_black" is looked up as "_black". `out` is only to be
// used when this returns true.
bool ClothColor(const std::string& name, vec3& out) { return wear_colors::ClothByName(name, out); }

// A print that reads on any cloth colour.
vec3 Contrast(const vec3& c) { return glm::dot(c, vec3(0.3f, 0.59f, 0.11f)) > 0.6f ? vec3(0.12f) : vec3(0.96f); }

vec3 HairColor(int n) { return wear_colors::Hair(n); }
vec3 SkinColor(int n) { return wear_colors::Skin(n); }

// --- Heads -------------------------------------------------------------------------------------------

Pattern Hair(const std::string& style, vec3 c) {
  // Streaks once round the head. Whole numbers let the sine meet itself where u wraps from 1 to 0.
  const float strands = style == "hair_boz" ? 120.0f : style == "hair_spo" ? 50.0f : 80.0f;
  return [=](float u, float v) {
    // The coarse noise shifts the phase of the sine, so strands waver instead of running straight
    // down.
    const float streak = 0.12f * std::sin(u * glm::two_pi<float>() * strands + 8.0f * Grain(u, v, 3u, 8));
    // A soft band of light centred on v = 0.3, fading to about a third of its strength 0.14 above
    // and below.
    const float shine = 0.18f * std::exp(-std::pow((v - 0.3f) * 7.0f, 2.0f));
    return c * (0.92f + streak + 0.1f * Grain(u, v, 5u)) + vec3(shine * 0.6f);
  };
}

Pattern Cap(vec3 c) {
  const vec3 badge = Contrast(c);
  return [=](float u, float v) {
    // Six panels meeting at the button, and a badge on the front panel.
    const float seam = std::abs(Fract(u * 6.0f) - 0.5f) > 0.46f ? 0.75f : 1.0f;
    // The badge is a ring: cloth colour inside 0.04, badge colour out to 0.07. It is tested before
    // the seam is applied because a seam also falls on u = 0.5 (6 * 0.5 = 3) and would cut through
    // it.
    if (Dist(u, v, 0.5f, 0.23f, 1.6f) < 0.07f) return Dist(u, v, 0.5f, 0.23f, 1.6f) < 0.04f ? c : badge;
    return c * seam * (0.95f + 0.08f * Grain(u, v, 11u));
  };
}

Pattern Knit(vec3 c, bool striped) {
  const vec3 stripe = Contrast(c);
  return [=](float u, float v) {
    // 70 ribs round the head, from 0.86 in the grooves to 1 on the ridges. The stripes are
    // multiplied by it too, so the knit runs through them.
    const float rib = 0.86f + 0.14f * std::abs(std::sin(u * glm::pi<float>() * 70.0f));
    if (striped && ((v > 0.27f && v < 0.3f) || (v > 0.34f && v < 0.37f) || v < 0.1f)) return stripe * rib;
    return c * rib * (0.96f + 0.06f * Grain(u, v, 13u));
  };
}

Pattern Hat(vec3 c) {
  return [=](float u, float v) {
    const float weave = 0.93f + 0.07f * std::sin(u * 400.0f) * std::sin(v * 300.0f);
    // With HeadUv in RiderParts.cpp, v = 0.27 to 0.35 is a height of 1.715 down to 1.675, a band 4
    // cm high.
    const float band = v > 0.27f && v < 0.35f ? 0.7f : 1.0f;
    return c * weave * band;
  };
}

std::shared_ptr<kt::Texture> HeadTexture(const std::string& name) {
  vec3 c;
  // Splits "hair_mid_c1" into the style "hair_mid" and colour number 1. The "hair_" test has to go
  // with it, since "_c" may also begin a cloth colour's name.
  const size_t hairAt = name.rfind("_c");
  if (name.rfind("hair_", 0) == 0 && hairAt != std::string::npos)
    return Paint(Hair(name.substr(0, hairAt), HairColor(std::atoi(name.c_str() + hairAt + 2))), 128);
  // Other head items split at the first underscore: "knitC_black" is kind "knitC", the striped
  // knit, in colour "_black". An unknown kind or colour gives null.
  const size_t colorAt = name.find('_');
  if (colorAt == std::string::npos || !ClothColor(name.substr(colorAt), c)) return nullptr;
  const std::string kind = name.substr(0, colorAt);
  if (kind == "cap") return Paint(Cap(c), 128);
  if (kind == "knit" || kind == "knitC") return Paint(Knit(c, kind == "knitC"), 128);
  if (kind == "hat") return Paint(Hat(c), 128);
  return nullptr;
}

// --- Tops --------------------------------------------------------------------------------------------

// The chest print's own coordinates: x, y in [-1, 1] over the print area on the front.
bool OnChest(float u, float v, float& x, float& y) {
  // The front's middle is u = 0.25, and y grows downwards: (0.30, 0.40) becomes (0.5, -0.5). x and
  // y are written even outside the print area, so callers must check the result before using them.
  x = (u - 0.25f) / 0.1f;
  y = (v - 0.46f) / 0.12f;
  return std::abs(x) <= 1.0f && std::abs(y) <= 1.0f;
}

bool Skull(float x, float y) {
  // Taking the absolute value of x draws both halves at once. Eyes, nose and the slits between the
  // teeth are holes that win over the bone: (0.3, -0.1) is inside the cranium but also in an eye,
  // so it is false.
  const bool cranium = std::hypot(x, y + 0.15f) < 0.7f, jaw = std::abs(x) < 0.4f && y > 0.3f && y < 0.8f;
  const bool eye = std::hypot(std::abs(x) - 0.3f, y + 0.1f) < 0.2f, nose = std::abs(x) < 0.08f && y > 0.2f && y < 0.35f;
  const bool teeth = y > 0.55f && y < 0.8f && Fract(x * 5.0f) < 0.2f;
  return (cranium || jaw) && !eye && !nose && !teeth;
}

Pattern Top(const std::string& print, vec3 c) {
  const vec3 ink = Contrast(c);
  const float fabric = print == "hoodie" ? 0.1f : 0.05f;
  // Captured by value, so the pattern holds its own copy of the print's name after the caller's
  // string is gone. The first matching branch decides the pixel; a print without a branch, such as
  // "t_muji", ends as plain cloth.
  return [=](float u, float v) -> vec3 {
    const vec3 base = c * (0.96f + fabric * Grain(u, v, 21u, 128));
    float x = 0.0f, y = 0.0f;
    const bool chest = OnChest(u, v, x, y);
    // A ring from radius 0.44 to 0.76. It is tested before the red bar, so it covers the bar's
    // ends, which reach to 0.5.
    if (print == "t_logo" && chest && std::abs(std::hypot(x, y) - 0.6f) < 0.16f) return ink;
    if (print == "t_logo" && chest && std::abs(x) < 0.12f && std::abs(y) < 0.5f) return vec3(0.85f, 0.2f, 0.16f);
    if (print == "t_ride" && chest) {
      const bool deck = std::abs(y + 0.1f) < 0.14f && std::abs(x) < 0.85f;
      // The wheels' top edge, 0.18 - 0.14 = 0.04, just meets the underside of the deck at -0.1 +
      // 0.14.
      const bool wheel = std::hypot(std::abs(x) - 0.5f, y - 0.18f) < 0.14f;
      if (deck || wheel) return ink;
    }
    if (print == "t_xtrm" && u < 0.5f && v > 0.25f && v < 0.75f) {
      // A big X over the whole front.
      const float fx = (u - 0.25f) / 0.2f, fy = (v - 0.5f) / 0.25f;
      // Measures how close the point is to either diagonal: u = 0.35, v = 0.625 gives fx = fy =
      // 0.5, right on one of them.
      if (std::min(std::abs(fx - fy), std::abs(fx + fy)) < 0.22f && std::abs(fx) < 1.0f) return ink;
    }
    if (print == "t_skl" && chest && Skull(x, y * 1.1f)) return ink;
    if (print == "t_raglan") {
      // Sleeves and the shoulders down to the armpits, cut on the diagonal.
      const float off = 0.5f * std::abs(Fract(u * 2.0f) - 0.5f);  // metres from the middle of the front or back
      // Below v = 0.3 only the sleeves past 0.165 are inked. Above it the limit moves inwards, to
      // 0.085 at v = 0.1, which makes the diagonal cut.
      if (off > 0.165f || (v < 0.3f && off > 0.165f - (0.3f - v) * 0.4f)) return ink * (0.96f + 0.05f * Grain(u, v, 22u, 128));
    }
    if (print == "flannel") {
      const float a = Fract(u * 14.0f), b = Fract(v * 12.0f);
      // Dark bands add up where they cross: one band mixes in about 0.3 of the dark colour, a
      // crossing about 0.6.
      const float lines = (a < 0.18f ? 0.55f : 0.0f) + (b < 0.18f ? 0.55f : 0.0f);
      const float light = (std::abs(a - 0.6f) < 0.04f || std::abs(b - 0.6f) < 0.04f) ? 0.35f : 0.0f;
      return glm::mix(base, vec3(0.1f), lines * 0.55f) + vec3(light);
    }
    if (print == "hoodie" && u < 0.5f && v > 0.28f && v < 0.42f && std::abs(std::abs(u - 0.25f) - 0.04f) < 0.006f)
      return vec3(0.95f);  // the drawstrings
    return base;
  };
}

std::shared_ptr<kt::Texture> TopTexture(const std::string& name) {
  static const char* kPrints[] = {"t_muji", "t_logo", "t_ride", "t_xtrm", "t_raglan", "t_skl", "flannel", "hoodie"};
  for (const char* print : kPrints) {
    const std::string p = print;
    vec3 c;
    // The print must start the name and the remainder must be a known colour: "t_logo_white" is
    // "t_logo" in "_white". If either test fails the loop goes on, and a name that fits no print
    // gives null.
    if (name.rfind(p, 0) == 0 && ClothColor(name.substr(p.size()), c)) return Paint(Top(p, c));
  }
  return nullptr;
}

// --- Pants, shoes, decks ------------------------------------------------------------------------------

Pattern Pants(vec3 c) {
  return [=](float u, float v) {
    // Depending on u + v makes the fine lines run diagonally, as in twill.
    const float twill = 0.9f + 0.1f * std::sin((u + v) * 420.0f);
    // u * 2 is whole at 0, 0.5 and 1, where the front and back halves meet, so the dark line falls
    // there.
    const float seam = std::abs(Fract(u * 2.0f) - 0.5f) > 0.47f ? 0.8f : 1.0f;  // down the outside of each leg
    return c * twill * seam * (0.95f + 0.08f * Grain(u, v, 31u));
  };
}

// The name is the model digit, an underscore and the colour, as in "0_black". It needs at least
// two characters, or substr(2) throws; the list in RegisterWearTextures ensures that.
Pattern Shoe(const std::string& name) {
  const bool thin = name[0] == '1';
  // These defaults are the white shoe, which has no branch of its own. The thin models leave
  // `stripe` alone because it is not drawn on them.
  vec3 upper{0.9f}, sole{0.95f, 0.94f, 0.9f}, stripe{0.85f, 0.2f, 0.18f};
  bool checker = false;
  const std::string kind = name.substr(2);
  // The commas keep all assignments under the one `if`; split into statements, the later ones
  // would apply to every shoe.
  if (kind == "black") upper = vec3(0.12f), stripe = vec3(0.95f);
  if (kind == "brown") upper = {0.5f, 0.33f, 0.2f}, stripe = {0.95f, 0.9f, 0.8f}, sole = {0.6f, 0.4f, 0.22f};
  if (kind == "blue") upper = {0.2f, 0.35f, 0.8f}, stripe = vec3(0.95f);
  if (kind == "red") upper = {0.82f, 0.16f, 0.14f}, stripe = vec3(0.95f);
  if (kind == "gray") upper = {0.55f, 0.56f, 0.58f};
  if (kind == "mnkr") checker = true;
  if (kind == "blbr") upper = {0.16f, 0.25f, 0.6f}, sole = {0.58f, 0.38f, 0.2f};
  if (kind == "grape") upper = {0.45f, 0.2f, 0.55f};
  if (kind == "green") upper = {0.25f, 0.55f, 0.25f};
  return [=](float u, float v) -> vec3 {
    if (v > 0.8f) return sole * (0.95f + 0.05f * Grain(u, v, 41u));
    if (!thin && v > 0.55f && v < 0.68f && u > 0.3f && u < 0.8f) return stripe;
    // Returns before the laces are reached, so a checkered shoe has none.
    if (checker) return (static_cast<int>(u * 10.0f) + static_cast<int>(v * 8.0f)) % 2 ? vec3(0.1f) : vec3(0.95f);
    // u * 14 runs from 7 to 11.9 over this stretch, which gives five laces.
    if (v < 0.42f && u > 0.5f && u < 0.85f && Fract(u * 14.0f) < 0.3f) return vec3(0.97f);  // laces
    return upper * (0.95f + 0.06f * Grain(u, v, 42u));
  };
}

// The deck's underside graphics; u across the deck, v from tail to nose. Every deck keeps its wood at the
// edges so the board reads as a board.
Pattern Deck(const std::string& name) {
  return [=](float u, float v) -> vec3 {
    // Noise in the phase bends the lines across the deck into a wood grain.
    const vec3 wood = vec3(0.78f, 0.6f, 0.4f) * (0.9f + 0.1f * std::sin(v * 160.0f + 6.0f * Grain(u, v, 51u, 8)));
    const float cu = (u - 0.5f) * 2.0f, cv = (v - 0.5f) * 2.0f;  // -1 … 1 each way
    const float aspect = 0.3f;                                     // the deck is about three times longer than wide
    if (name == "muji") return wood;
    if (name == "wing") {
      const float wx = std::abs(cu), wy = cv;
      // The feathers' edge climbs from 0.25 at the centre line to 0.55 at the deck's sides, and
      // the last fifth of each period stays dark to part one feather from the next.
      const bool feather = wy > -0.5f && wy < 0.25f + 0.3f * wx && Fract(wx * 4.0f + wy * 1.5f) < 0.8f;
      const bool heart = Dist(cu, cv, 0.0f, -0.05f) < 0.22f;
      return heart ? vec3(0.85f, 0.15f, 0.2f) : feather ? vec3(0.96f) : vec3(0.1f, 0.15f, 0.35f);
    }
    if (name == "grg") {
      // Two noise fields that differ only in their seed. Their order settles overlaps: pink wins
      // over green where both are high, and yellow fills the low spots of the first that green has
      // left.
      const float a = TilingFractal(u * 4.0f, v * 12.0f, 4, 3, 52u), b = TilingFractal(u * 4.0f, v * 12.0f, 4, 3, 53u);
      if (a > 0.58f) return vec3(0.95f, 0.3f, 0.6f);
      if (b > 0.58f) return vec3(0.2f, 0.85f, 0.4f);
      if (a < 0.36f) return vec3(1.0f, 0.85f, 0.1f);
      return vec3(0.15f);
    }
    // Six stripes along the deck, slanted because cu shifts the phase.
    if (name == "zxcv") return Fract((cv * 3.0f + cu * 0.8f)) < 0.5f ? vec3(0.95f, 0.45f, 0.1f) : vec3(0.95f);
    if (name == "gus") {
      const float r = Dist(cu * aspect * 3.3f, cv, 0.0f, 0.0f);
      // Rings an eighth of a unit wide, alternating by parity: 0.3 from the middle gives 2, so
      // yellow, and 0.4 gives 3, so blue.
      return static_cast<int>(r * 8.0f) % 2 ? vec3(0.1f, 0.45f, 0.85f) : vec3(0.98f, 0.9f, 0.2f);
    }
    if (name == "monster") {
      const float x = cu, y = cv * 2.2f;  // the face fills the middle
      // The pupil sits 0.05 nearer the mouth than the eye's centre, so the eyes look that way.
      if (Dist(std::abs(x), y, 0.45f, -0.5f) < 0.3f) return Dist(std::abs(x), y, 0.45f, -0.45f) < 0.12f ? vec3(0.05f) : vec3(1.0f);
      if (y > 0.3f && y < 0.9f && std::abs(x) < 0.75f)
        return Fract(x * 4.0f) < 0.5f && y < 0.55f ? vec3(1.0f) : vec3(0.4f, 0.05f, 0.1f);
      return vec3(0.35f, 0.75f, 0.2f) * (0.9f + 0.2f * Grain(u, v, 54u, 16));
    }
    if (name == "fta") {
      const float flame = 0.55f + 0.25f * std::sin(cu * 9.0f + 2.0f) * std::sin(cu * 4.0f) + 0.25f * Grain(u, v, 55u, 16);
      const float t = (cv + 1.0f) * 0.5f;
      if (t > flame) return vec3(0.1f);
      // Yellow at the flame's edge, turning fully red from 0.4 behind it (0.4 * 2.5 = 1), towards
      // the tail.
      return glm::mix(vec3(1.0f, 0.9f, 0.2f), vec3(0.9f, 0.15f, 0.05f), std::clamp((flame - t) * 2.5f, 0.0f, 1.0f));
    }
    if (name == "samp") return (static_cast<int>(u * 4.0f) + static_cast<int>(v * 12.0f)) % 2 ? vec3(0.1f) : vec3(0.95f);
    if (name == "piero") {
      const float a = Fract(u * 2.0f + v * 6.0f), b = Fract(u * 2.0f - v * 6.0f);
      // Two sets of stripes leaning opposite ways; where exactly one of them is on, a diamond
      // appears.
      const bool diamond = (a < 0.5f) != (b < 0.5f);
      // cv is multiplied by 3 to make up for the long deck, so the nose looks nearly round.
      if (Dist(cu, cv * 3.0f, 0.0f, 0.0f) < 0.35f) return vec3(0.95f, 0.1f, 0.1f);  // the clown's nose
      return diamond ? vec3(0.55f, 0.2f, 0.75f) : vec3(0.98f, 0.85f, 0.3f);
    }
    if (name == "skl") {
      // The scales fit the skull into the middle of the deck, leaving room for the two bars at cv
      // = -0.75 and 0.75.
      const float x = cu * 1.1f, y = cv * 2.6f;
      if (std::abs(y) < 2.0f && Skull(x, y)) return vec3(0.95f, 0.94f, 0.88f);
      const bool bone = std::abs(std::abs(cv) - 0.75f) < 0.05f && std::abs(cu) < 0.8f;
      return bone ? vec3(0.95f, 0.94f, 0.88f) : vec3(0.08f);
    }
    return wood;
  };
}

// --- Persons -----------------------------------------------------------------------------------------

Pattern Skin(vec3 c) {
  return [=](float u, float v) { return c * (0.97f + 0.05f * Grain(u, v, 61u, 16)); };
}

std::shared_ptr<kt::Texture> PersonTexture(const std::string& name) {
  // "male_body_c2" becomes kind "male_body" and number 2. Without digits after "_c", atoi gives 0.
  const size_t at = name.rfind("_c");
  if (at == std::string::npos) return nullptr;
  const std::string kind = name.substr(0, at);
  const int n = std::atoi(name.c_str() + at + 2);
  if (kind == "male_body" || kind == "fema_body") return Paint(Skin(SkinColor(n)), 64);
  // The face's features carry their own colours; the skin only warms them a little.
  if (kind == "male_face" || kind == "fema_face") return Paint(Skin(glm::mix(vec3(1.0f), SkinColor(n), 0.2f)), 16);
  if (kind == "robo" || kind == "skul" || kind == "bear") return Paint(Skin(wear_colors::Creature(kind, n)), 32);
  return nullptr;
}

// The face picture of riders in the starting look: skin, brown hair, eyes on a sky-blue ground.
Pattern DefaultFace() {
  return [](float u, float v) -> vec3 {
    const float x = (u - 0.5f) * 2.0f, y = (v - 0.55f) * 2.0f;
    const float head = std::hypot(x / 0.62f, y / 0.7f);
    // The hairline is highest in the middle, at y = -0.35, and comes down to about -0.26 at x =
    // 0.5. It is tested before the skin, which would otherwise cover the whole head.
    if (head < 1.0f && y < -0.25f - 0.1f * std::cos(x * 3.0f)) return HairColor(1);
    if (std::hypot(std::abs(x) - 0.24f, y + 0.02f) < 0.08f) return vec3(0.08f);
    if (std::abs(x) < 0.16f && std::abs(y - 0.35f) < 0.03f) return vec3(0.55f, 0.2f, 0.2f);
    if (head < 1.0f) return SkinColor(2);
    // Hair also shows as a rim just outside the head, on the upper half only.
    if (head < 1.12f && y < 0.0f) return HairColor(1);
    return vec3(0.55f, 0.75f, 0.95f);
  };
}

template <class Make>
void RegisterUnder(const std::string& prefix, Make make) {
  // The lambda copies the prefix and `make` because it runs later, when a path is loaded. `make`
  // gets only what follows the prefix and returns null for names it doesn't know.
  kt::Resources::RegisterPrefix<kt::Texture>(prefix, [=](const std::string& path) { return make(path.substr(prefix.size())); });
}

}  // namespace

void RegisterWearTextures() {
  RegisterUnder("Texture/heads/", HeadTexture);
  RegisterUnder("Texture/tops/", TopTexture);
  // The prefix includes the second "pants", which leaves "_blue" of "pants_blue", the form
  // ClothColor expects.
  RegisterUnder("Texture/pants/pants", [](const std::string& color) {
    vec3 c;
    return ClothColor(color, c) ? Paint(Pants(c), 128) : nullptr;
  });
  RegisterUnder("Texture/shoes/shoes", [](const std::string& name) {
    // Only these exact names are painted. Without the list, an unknown colour would come out as
    // the default white shoe rather than null.
    static const char* kShoes[] = {"0_white", "0_black", "0_brown", "0_blue", "0_red", "1_gray", "1_mnkr", "1_blbr", "1_grape", "1_green"};
    for (const char* s : kShoes)
      if (name == s) return Paint(Shoe(name), 128);
    // An explicit empty pointer, since a lambda without a declared return type needs the same type
    // from every return.
    return std::shared_ptr<kt::Texture>();
  });
  RegisterUnder("Texture/decks/deck_", [](const std::string& name) {
    // Deck paints plain wood for a name it has no branch for, so unknown names have to be stopped
    // here.
    static const char* kDecks[] = {"muji", "wing", "grg", "zxcv", "gus", "monster", "fta", "samp", "piero", "skl"};
    for (const char* d : kDecks)
      if (name == d) return Paint(Deck(name));
    return std::shared_ptr<kt::Texture>();
  });
  RegisterUnder("Texture/persons/", PersonTexture);
  kt::Resources::Register<kt::Texture>("Texture/ui/thm0", [](const std::string&) {
    auto face = Paint(DefaultFace(), 128);
    // A single picture rather than a repeating cloth, so its edges must not wrap round to the
    // opposite side.
    face->repeat = false;
    return face;
  });
}
