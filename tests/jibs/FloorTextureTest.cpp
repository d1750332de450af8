// The ground textures the texture board offers, and the battle park's.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "content/Content.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace {

// Xors each byte in and then multiplies, so the order of the bytes counts as well as their values;
// overflow just wraps, as the type is unsigned.
uint64_t Fingerprint(const std::vector<uint8_t>& pixels) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : pixels) h = (h ^ b) * 1099511628211ull;
  return h;
}

// Pads to two digits, so 3 gives "Texture/jib/floor_03".
std::string FloorPath(int n) {
  char path[32];
  std::snprintf(path, sizeof path, "Texture/jib/floor_%02d", n);
  return path;
}

TEST(FloorTextures, TwelveDistinctFloorsNamedForTheParkDocument) {
  RegisterContent();
  std::set<uint64_t> looks;
  for (int n = 0; n < 12; ++n) {
    const auto texture = kt::Resources::Load<kt::Texture>(FloorPath(n));
    ASSERT_NE(texture, nullptr) << FloorPath(n);
    // The first 12 characters are the folder, "Texture/jib/", which leaves "floor_03" for 3.
    EXPECT_EQ(texture->name, FloorPath(n).substr(12)) << "the ground number is read back from the name";
    EXPECT_TRUE(texture->repeat);
    texture->Paint();  // floors are painted when first drawn
    looks.insert(Fingerprint(texture->pixels));
  }
  // Equal pixels give equal fingerprints, so two floors painted alike would leave only 11 in the
  // set.
  EXPECT_EQ(looks.size(), 12u);
}

TEST(FloorTextures, NumbersBeyondTheBoardStillGiveAFloor) {
  RegisterContent();
  const auto texture = kt::Resources::Load<kt::Texture>("Texture/jib/floor_37");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->name, "floor_37");
}

}  // namespace
