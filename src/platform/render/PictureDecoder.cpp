/*
 * Turns queued picture bytes into sprites and delivers them on the thread that calls Poll. Jobs
 * move from waiting_ through decode to done_, on a worker thread where there is one and inside
 * Poll otherwise. mutex_ guards both queues and stopping_, and the worker releases it while
 * decoding so that Ask and Poll need not wait for a picture.
 */
#include "platform/render/PictureDecoder.h"

#include <utility>

#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace kt {

#ifdef __EMSCRIPTEN__
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

PictureDecoder::PictureDecoder(int maxSide) : maxSide_(maxSide) {
  if (kThreads) worker_ = std::thread([this] { run(); });
}

PictureDecoder::~PictureDecoder() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  asked_.notify_one();
  worker_.join();
}

PictureDecoder::Ticket PictureDecoder::Ask(const std::string& key, std::vector<uint8_t> bytes) {
  const Ticket ticket = ++next_;
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back({ticket, key, std::move(bytes), nullptr});
  }
  asked_.notify_one();
  return ticket;
}

void PictureDecoder::decode(Job& job) const {
  const auto image = Image::Decode(job.bytes, maxSide_);
  job.sprite = image ? image->ToTexture() : nullptr;
  job.bytes = {};
}

void PictureDecoder::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    asked_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // Tested before the queue is, so waiting jobs are dropped; a picture already being decoded is
    // finished first.
    if (stopping_) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    decode(job);
    lock.lock();
    done_.push_back(std::move(job));
  }
}

void PictureDecoder::Poll(const Decoded& decoded) {
  {
    std::lock_guard lock(mutex_);
    if (!kThreads && !waiting_.empty()) {
      // Without a thread, one picture a frame.
      done_.push_back(std::move(waiting_.front()));
      waiting_.pop_front();
      decode(done_.back());
    }
    if (done_.empty()) return;
    // handing_ was emptied by the call before, so the swap leaves done_ empty.
    std::swap(handing_, done_);
  }
  // Handed over outside the lock: a callback may ask for more.
  for (Job& job : handing_) decoded(job.ticket, job.key, std::move(job.sprite));
  handing_.clear();
}

}  // namespace kt
