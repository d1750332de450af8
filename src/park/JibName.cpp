/*
 * Writes and reads the fixed-width names that link a jib object to its record.
 */
#include "park/JibName.h"

namespace {
std::string ThreeDigits(int n) {
  std::string digits = std::to_string(n);
  // Pads but never shortens, so deploy ids must stay below 1000 for the type to start at offset 4.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}
}  // namespace

std::string JibObjectName(int idDeploy, int idModel) { return ThreeDigits(idDeploy) + "_" + ThreeDigits(idModel); }

int JibNameNumber(const std::string& name, size_t offset) {
  if (name.size() < offset + 3) return -1;
  int n = 0;
  for (size_t i = offset; i < offset + 3; ++i) {
    const char c = name[i];
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}
