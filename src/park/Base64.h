#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Pictures travel inside JSON files as standard base64 text (with "=" padding).
namespace base64 {

std::string Encode(const std::vector<uint8_t>& bytes);
// None for text that is not base64.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace base64
