/*
 * Reads the share files in portions and gathers the parks to list. The constructor fixes the list
 * of files, Read moves next_ through it within a byte budget, and take decides whether a park
 * joins parks_, replaces its owner's older one or is dropped. parks_ stays in reading order; Parks
 * sorts a copy, so it can be called between two reads.
 */
#include "park/SharedParkFolder.h"

#include <algorithm>

#include "park/InboxFolder.h"
#include "platform/scene/Log.h"

SharedParkFolder::SharedParkFolder(const std::filesystem::path& dataFolder, std::string ownId)
    : ownId_(std::move(ownId)), files_(inbox_folder::ListFiles(dataFolder / SharedPark::kFolder)) {
  // One place more than the limit, because take adds a park before it removes the oldest.
  parks_.reserve(kMaxParks + 1);
}

bool SharedParkFolder::Read(size_t byteBudget) {
  // The budget is checked before a file, not within it: with 100 bytes and files of 60 and 70,
  // both are read and 130 are spent.
  for (size_t spent = 0; !done() && (spent == 0 || spent < byteBudget);) {
    const std::filesystem::path& path = files_[next_++];
    const std::optional<std::string> text = inbox_folder::ReadFile(path, SharedPark::kMaxFileBytes);
    // An empty or unreadable file counts as one byte, so a run of them uses up the budget too.
    spent += text ? std::max<size_t>(text->size(), 1) : 1;
    if (text) take(path, *text);
  }
  return done();
}

void SharedParkFolder::take(const std::filesystem::path& path, const std::string& text) {
  std::string error;
  std::optional<SharedPark> park = SharedPark::FromText(text, error);
  if (!park) {
    kt::Log("Skipped the shared park " + path.string() + ": it " + error);
    return;
  }
  if (park->owner.userId == ownId_) return;
  const auto same = std::find_if(parks_.begin(), parks_.end(),
                                 [&](const SharedPark& p) { return p.owner.userId == park->owner.userId; });
  if (same != parks_.end()) {
    // At equal times the park read first stays.
    if (same->time < park->time) *same = std::move(*park);
    return;
  }
  parks_.push_back(std::move(*park));
  // Beyond what a list holds, the oldest park goes.
  if (parks_.size() > kMaxParks)
    parks_.erase(std::min_element(parks_.begin(), parks_.end(),
                                  [](const SharedPark& a, const SharedPark& b) { return a.time < b.time; }));
}

std::vector<SharedPark> SharedParkFolder::Parks() const {
  std::vector<SharedPark> parks = parks_;
  std::stable_sort(parks.begin(), parks.end(), [](const SharedPark& a, const SharedPark& b) { return a.time > b.time; });
  return parks;
}
