/*
 * Sorts the switched-on tricks into one queue for grinds and one for the rest. SetQueueTrick must
 * run before GetTrickNextA and GetTrickNextNext read the latter; GetTrickNextG picks from fixed
 * rows instead.
 */
#include "core/DBTrick.h"
#include "core/IntList.h"

void DBTrick::SetQueueTrick() {
  queueTrickA.clear();
  queueTrickG.clear();
  currentQueueA = 0;
  currentQueueG = 0;
  for (int i = 0; i < kTrickCount; ++i) {
    // A negative count is a trick switched off, so it stays out just like zero.
    if (Tricks[i] <= 0) continue;
    const TrickInfo& row = TrickInfoes[i];
    (row.Type == TrickInfo::TrickType::GRIND ? queueTrickG : queueTrickA).push_back(&row);
  }
}

const TrickInfo& DBTrick::GetTrickNextA(bool next) {
  // The queue must not be empty here. The index moves after the read and wraps: with three tricks,
  // 2 is followed by 0.
  const TrickInfo& trick = *queueTrickA[currentQueueA];
  if (next && ++currentQueueA >= static_cast<int32_t>(queueTrickA.size())) currentQueueA = 0;
  return trick;
}

const TrickInfo& DBTrick::GetTrickNextNext() const { return *queueTrickA[currentQueueA]; }

const TrickInfo& DBTrick::GetTrickNextG(int32_t ori) const {
  switch (ori) {
    case 1: return TrickInfoes[126];
    case 2: return TrickInfoes[127];
    case 3: return TrickInfoes[128];
    default: return TrickInfoes[129];
  }
}

std::vector<const TrickInfo*> DBTrick::GetTrickQueueByStr(std::string_view str) {
  // Only the sign matters here; an entry that is not a number counts as not owned.
  std::vector<const TrickInfo*> queue;
  ForEachListEntry(str, [&](size_t position, std::string_view entry) {
    const auto count = ParseIntEntry(entry);
    // The position is tested first, since a longer text would index past the catalogue.
    if (position < kTrickCount && count && *count > 0) queue.push_back(&TrickInfoes[position]);
  });
  return queue;
}
