#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kt::net {

// The player's key pair online: the secret half signs what the player publishes and never leaves its file
// (readable by its owner alone, never logged, never sent); the public half travels with each document, and
// the player's online id is derived from it, so no one can publish under another player's id.
class KeyPair {
 public:
  // The key pair kept in `file`; made and written there when the file does not exist. `made` tells which;
  // nothing (logged) when the file is unreadable or damaged, or cannot be written.
  static std::optional<KeyPair> LoadOrMake(const std::filesystem::path& file, bool& made);
  // A key pair kept nowhere (tests, tools).
  static KeyPair Make();

  const std::string& OnlineId() const { return id_; }
  // `purpose` + a line break + `body`, signed; the text to send.
  std::string Seal(const std::string& purpose, const std::string& body) const;

 private:
  KeyPair() = default;
  // Holds the public half in its second 32 bytes (unused in the page, which has no online link).
  [[maybe_unused]] std::array<uint8_t, 64> secret_{};
  std::string id_;
};

// The online id of the player whose public key is `publicKey` (32 bytes).
std::string OnlineIdOf(const uint8_t* publicKey);

// A sealed document received: its body and who signed it.
struct Opened {
  std::string body;
  std::string signer;  // the signer's online id
};

// Opens what another player sealed for `purpose`: nothing (with the fault in `error`) when the text is
// larger than `maxBytes`, is no sealed document, was sealed for another purpose, or its signature does not
// match its body and key.
std::optional<Opened> Open(const std::string& text, const std::string& purpose, size_t maxBytes, std::string& error);

}  // namespace kt::net
