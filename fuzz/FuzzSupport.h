#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/scene/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"

// Each input is one text. Nothing reaches a disk: the player's store lives in memory, and log lines go
// nowhere, so that an input runs in microseconds.
inline void QuietFuzzing() {
  kt::SetLogSink([](const std::string&) {});
  // An empty folder of its own, so that no player's park file names the fuzzed profile.
  kt::DataFolder::Set(std::filesystem::temp_directory_path() / "kickturn-fuzz");
  kt::PreferenceStore::KeepPlayerInMemory();
}

inline std::string AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A property every input must keep; a broken one stops the fuzzer with the input that broke it.
inline void Require(bool holds) {
  if (!holds) std::abort();
}
