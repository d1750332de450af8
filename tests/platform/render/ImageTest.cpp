#include "platform/render/Image.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TestSupport.h"

namespace kt {
namespace {

// Red rises from left to right and green from top to bottom, in rows of three bytes per pixel
// without padding. Both sizes must be at least 2, since the steps divide by w - 1 and h - 1.
Image Gradient(int w, int h) {
  Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &image.rgb[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = static_cast<uint8_t>(x * 255 / (w - 1));
      p[1] = static_cast<uint8_t>(y * 255 / (h - 1));
      p[2] = 128;
    }
  return image;
}

TEST(Image, ResizesEncodesAndSaves) {
  const Image frame = Gradient(64, 32);
  const Image thumbnail = frame.Resized(16, 8);
  ASSERT_EQ(thumbnail.rgb.size(), 16u * 8u * 3u);
  EXPECT_LT(thumbnail.pixel(0, 0)[0], 40);    // the dark left edge stays dark
  EXPECT_GT(thumbnail.pixel(15, 7)[0], 215);  // and the bright right edge bright
  const std::vector<uint8_t> jpeg = frame.EncodeJpeg(80);
  ASSERT_GT(jpeg.size(), 4u);
  EXPECT_EQ(jpeg[0], 0xFF);  // a JPEG starts with its start-of-image marker
  EXPECT_EQ(jpeg[1], 0xD8);
  test::TempDir dir;
  EXPECT_TRUE(frame.SavePng(dir / "frame.png"));
  EXPECT_GT(std::filesystem::file_size(dir / "frame.png"), 0u);
  test::LogCapture log;
  // An image without pixels must give false or an empty buffer.
  EXPECT_FALSE(Image{}.SavePng(dir / "empty.png"));
  EXPECT_TRUE(Image{}.EncodeJpeg(80).empty());
}

// A picture whose pixel stream inflates far beyond what its size needs is refused without the memory it
// asks for; its sound twin decodes.
TEST(Image, APictureWhosePixelsInflateBeyondItsSizeIsRefusedWithinItsMemory) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser build has no processes to measure apart";
#endif
  const std::vector<uint8_t> sound = test::PngBomb(64, 64 * (64 * 3 + 1));
  const auto decoded = Image::Decode(sound, 64);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 64);

  const std::vector<uint8_t> bomb = test::PngBomb(64, size_t(400) << 20);
  ASSERT_LT(bomb.size(), size_t(4) << 20);
  const pid_t child = fork();
  if (child == 0) {
    const long before = test::PeakMemoryKb();
    const bool refused = !Image::Decode(bomb, 1024);
    _exit(refused && test::PeakMemoryKb() - before < 64 * 1024 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "refused, within 64 MB";
}

}  // namespace
}  // namespace kt
