/*
 * Gives tests scratch folders, whole-file reads and writes, captured log lines, hand-built PNG
 * data and a peak memory reading. TempDir and LogCapture work by lifetime: the constructor takes
 * the folder or the log sink, the destructor gives it back. PngBomb packs its pixel stream with
 * BitWriter and frames it with Chunk, so that a small input asks a decoder for a large output.
 */
#include "support/TestSupport.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace kt::test {

namespace {
// Tells this process's folders from those of the suites running beside it.
std::string ProcessTag() {
#ifdef __EMSCRIPTEN__
  // Under node every process has the same pid.
  static const std::string tag = std::to_string(std::random_device{}());
#else
  static const std::string tag = std::to_string(getpid());
#endif
  return tag;
}
}  // namespace

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // The tag keeps processes apart, the counter the folders within one. Whatever an earlier process
  // with the same tag left there is removed first.
  path_ = std::filesystem::temp_directory_path() / ("kickturn-test-" + ProcessTag() + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error code remove_all reports a failure instead of throwing, which would end the
  // process from inside a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

LogCapture::LogCapture() {
  // The sink holds `this`, so nested captures must end in reverse order to put the right sink
  // back.
  previous_ = SetLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { SetLogSink(std::move(previous_)); }

bool LogCapture::Contains(const std::string& fragment) const {
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

namespace {
// Deflate's bits, first bit lowest; Huffman codes go in highest bit first.
struct BitWriter {
  std::vector<uint8_t> bytes;
  // Counts as full from the start, so the first Bit opens a byte.
  int used = 8;
  void Bit(int bit) {
    if (used == 8) {
      bytes.push_back(0);
      used = 0;
    }
    bytes.back() |= static_cast<uint8_t>(bit << used++);
  }
  void Code(unsigned code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
};

void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& body) {
  const uint32_t n = static_cast<uint32_t>(body.size());
  for (int shift : {24, 16, 8, 0}) png.push_back(static_cast<uint8_t>(n >> shift));
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), body.begin(), body.end());
  png.insert(png.end(), 4, 0);  // the check sum, which decoders may skip
}
}  // namespace

std::vector<uint8_t> PngBomb(int side, size_t inflatedBytes) {
  BitWriter bits;
  bits.Bit(1);         // the last block
  bits.Bit(1);         // fixed codes: block type 1, lowest bit first
  bits.Bit(0);
  bits.Code(0b00110000, 8);  // the literal 0
  size_t written = 1;
  // One literal is out already: 600 bytes take two copies (1 + 2 × 258 = 517), then 83 single
  // literals.
  for (; written + 258 <= inflatedBytes; written += 258) {
    bits.Code(0b11000101, 8);  // length 258
    bits.Code(0, 5);           // distance 1
  }
  for (; written < inflatedBytes; ++written) bits.Code(0b00110000, 8);
  bits.Code(0, 7);  // end of block
  std::vector<uint8_t> stream = {0x78, 0x01};
  stream.insert(stream.end(), bits.bytes.begin(), bits.bytes.end());
  stream.insert(stream.end(), 4, 0);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const auto s = static_cast<uint32_t>(side);
  // Width and height are both `side`, highest byte first; then 8 bits a channel and colour type 2,
  // RGB.
  Chunk(png, "IHDR", {uint8_t(s >> 24), uint8_t(s >> 16), uint8_t(s >> 8), uint8_t(s), uint8_t(s >> 24),
                      uint8_t(s >> 16), uint8_t(s >> 8), uint8_t(s), 8, 2, 0, 0, 0});
  Chunk(png, "IDAT", stream);
  Chunk(png, "IEND", {});
  return png;
}

long PeakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace kt::test
