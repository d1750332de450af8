#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kt {

struct Texture;

// Turns pictures (JPEG or PNG bytes) into sprites beside the game, so a screen that shows many never
// decodes them in a frame: Ask returns at once, and the sprites come back on the game's thread in Poll.
// Natively a thread of its own decodes them; the page has no threads, and there Poll decodes one asked
// picture a call.
class PictureDecoder {
 public:
  using Ticket = uint64_t;
  using Decoded = std::function<void(Ticket, const std::string& key, std::shared_ptr<Texture>)>;

  explicit PictureDecoder(int maxSide);
  // What was asked and has not come back is dropped.
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // Decodes `bytes` (of at most the decoder's side each way); the result comes under `key` with the
  // ticket returned, as a null sprite when the bytes are no picture.
  Ticket Ask(const std::string& key, std::vector<uint8_t> bytes);
  // Hands what was decoded since the last call to `decoded`; never waits for the decoding.
  void Poll(const Decoded& decoded);

 private:
  struct Job {
    Ticket ticket = 0;
    std::string key;
    std::vector<uint8_t> bytes;
    std::shared_ptr<Texture> sprite;
  };
  void decode(Job& job) const;
  void run();

  const int maxSide_;
  Ticket next_ = 0;
  std::mutex mutex_;
  std::condition_variable asked_;
  std::deque<Job> waiting_, done_;  // under mutex_
  std::deque<Job> handing_;         // the game thread's: what Poll hands over now
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace kt
