#pragma once
#include <cstdint>
#include <vector>

namespace share_files {

// A JPEG of `side` x `side` grey pixels (made where the UI's own Image, of the same name, is not seen).
std::vector<uint8_t> SmallPicture(int side);

}  // namespace share_files
