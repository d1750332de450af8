/*
 * Signs text with an Ed25519 key and checks text signed by others. A KeyPair comes from its file
 * or is made new; Seal wraps a body in JSON with its purpose, the public key and the signature,
 * and Open gives the body back only once the signature fits. Both build the signed bytes through
 * Message, so a change there makes documents sealed earlier unreadable. The signer's id is
 * computed from the key and not carried in the document. In the page build these functions are
 * stubs.
 */
#include "platform/net/Signing.h"

#include <nlohmann/json.hpp>

#include "platform/net/OwnerFile.h"
#include "platform/scene/Log.h"

#ifndef __EMSCRIPTEN__
#include <sodium.h>

#include <fstream>
#include <sstream>
#endif

namespace kt::net {

namespace {
// Seal writes this mark and Open refuses a document without it, so both ends must agree on it.
constexpr const char* kKind = "kickturn-signed";
}

#ifndef __EMSCRIPTEN__

namespace {

std::string ToBase64(const uint8_t* bytes, size_t size) {
  // The length includes a terminating zero: 64 bytes need 89 characters here, and 88 remain after
  // the resize.
  std::string text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);  // the terminating zero
  return text;
}

// Exactly `size` bytes from base64, or false.
bool FromBase64(const std::string& text, uint8_t* out, size_t size) {
  // Text that decodes to more than `size` bytes or holds foreign characters fails in the decoder;
  // a shorter result, such as 31 bytes for 32, fails on the length.
  size_t length = 0;
  return sodium_base642bin(out, size, text.data(), text.size(), nullptr, &length, nullptr,
                           sodium_base64_VARIANT_ORIGINAL) == 0 &&
         length == size;
}

bool Ready() {
  // sodium_init gives 1 when the library was already started, which is fine too. It runs once, and
  // a failure is remembered for the life of the process.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// Signing the purpose along with the body keeps a document from passing for another kind. The line
// break marks where the purpose ends, so a purpose must not contain one.
std::string Message(const std::string& purpose, const std::string& body) { return purpose + "\n" + body; }

}  // namespace

std::string OnlineIdOf(const uint8_t* publicKey) {
  // 16 bytes of hash become 32 hex digits, so an id has 33 characters with its "o". It depends on
  // the public key alone, so each side computes the same one.
  uint8_t hash[16];
  crypto_generichash(hash, sizeof hash, publicKey, crypto_sign_PUBLICKEYBYTES, nullptr, 0);
  char hex[sizeof hash * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
  return std::string("o") + hex;
}

KeyPair KeyPair::Make() {
  Ready();
  KeyPair pair;
  uint8_t publicKey[crypto_sign_PUBLICKEYBYTES];
  crypto_sign_keypair(publicKey, pair.secret_.data());
  pair.id_ = OnlineIdOf(publicKey);
  return pair;
}

std::optional<KeyPair> KeyPair::LoadOrMake(const std::filesystem::path& file, bool& made) {
  made = false;
  if (!Ready()) {
    kt::Log("Online: the signature library does not start");
    return std::nullopt;
  }
  std::error_code error;
  // If the check itself fails, a new pair is made, but WriteNewOwnerFile refuses an existing file,
  // so a stored key is not replaced.
  if (!std::filesystem::exists(file, error)) {
    KeyPair pair = Make();
    // The pair is handed out only once it is saved; otherwise the player would have another id at
    // the next start.
    if (!WriteNewOwnerFile(file, ToBase64(pair.secret_.data(), pair.secret_.size()) + "\n")) {
      kt::Log("Online: cannot write the key file " + file.string());
      return std::nullopt;
    }
    made = true;
    return pair;
  }
  // A key file others could read is made the owner's alone.
  if (KeepToOwner(file))
    kt::Log("Online: the key file " + file.string() + " was readable by others; now only by its owner");
  std::ifstream in(file);
  std::string text;
  std::getline(in, text);
  KeyPair pair;
  // An unreadable or empty file gives no text and so ends here as well. The file is left as it is,
  // and no new key takes its place.
  if (!FromBase64(text, pair.secret_.data(), pair.secret_.size())) {
    kt::Log("Online: the key file " + file.string() + " is damaged");
    return std::nullopt;
  }
  uint8_t publicKey[crypto_sign_PUBLICKEYBYTES];
  // The file stores only the secret half, which contains the public one, so the id is derived
  // afresh at each load.
  crypto_sign_ed25519_sk_to_pk(publicKey, pair.secret_.data());
  pair.id_ = OnlineIdOf(publicKey);
  return pair;
}

std::string KeyPair::Seal(const std::string& purpose, const std::string& body) const {
  const std::string message = Message(purpose, body);
  uint8_t signature[crypto_sign_BYTES];
  crypto_sign_detached(signature, nullptr, reinterpret_cast<const uint8_t*>(message.data()), message.size(),
                       secret_.data());
  // Only the bytes from 32 on, the public half, go out; the first 32 are the secret seed.
  const nlohmann::ordered_json out{{"kind", kKind},
                                   {"purpose", purpose},
                                   {"key", ToBase64(secret_.data() + 32, crypto_sign_PUBLICKEYBYTES)},
                                   {"signature", ToBase64(signature, sizeof signature)},
                                   {"body", body}};
  // Bytes that are not UTF-8 are replaced instead of throwing. The signature covers the original
  // bytes, so a body must be valid UTF-8 to open again.
  return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<Opened> Open(const std::string& text, const std::string& purpose, size_t maxBytes, std::string& error) {
  // Each fault is worded to follow the document's name, as in "is larger than 4096 bytes".
  const auto fail = [&](std::string what) -> std::optional<Opened> {
    error = std::move(what);
    return std::nullopt;
  };
  // Tested before parsing, so an oversized text costs no work; exactly `maxBytes` still passes.
  if (text.size() > maxBytes) return fail("is larger than " + std::to_string(maxBytes) + " bytes");
  if (!Ready()) return fail("cannot be checked: the signature library does not start");
  // Without exceptions, broken JSON gives a value that is no object, so every field below comes
  // out null.
  const nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
  // The pointers lead into `in`, which must outlive them.
  const auto field = [&](const char* name) -> const std::string* {
    return in.is_object() && in.contains(name) && in[name].is_string() ? &in[name].get_ref<const std::string&>()
                                                                       : nullptr;
  };
  const std::string *kind = field("kind"), *sealedFor = field("purpose"), *key = field("key"),
                    *signature = field("signature"), *body = field("body");
  if (!kind || *kind != kKind || !sealedFor || !key || !signature || !body) return fail("is not a signed document");
  if (*sealedFor != purpose) return fail("was signed as " + *sealedFor + ", not as " + purpose);
  uint8_t publicKey[crypto_sign_PUBLICKEYBYTES], signed_[crypto_sign_BYTES];
  if (!FromBase64(*key, publicKey, sizeof publicKey) || !FromBase64(*signature, signed_, sizeof signed_))
    return fail("has no key or signature");
  const std::string message = Message(purpose, *body);
  if (crypto_sign_verify_detached(signed_, reinterpret_cast<const uint8_t*>(message.data()), message.size(),
                                  publicKey) != 0)
    return fail("has a signature that does not match");
  // This proves that the key's holder signed the body; whether that is the player expected is for
  // the caller to check by `signer`.
  return Opened{*body, OnlineIdOf(publicKey)};
}

#else  // In the page nothing goes online, so nothing is signed or opened there.

std::string OnlineIdOf(const uint8_t*) { return {}; }
// The pair has an empty id and an all-zero secret, which the stubs here never use.
KeyPair KeyPair::Make() { return KeyPair(); }
std::optional<KeyPair> KeyPair::LoadOrMake(const std::filesystem::path&, bool& made) {
  made = false;
  return std::nullopt;
}
std::string KeyPair::Seal(const std::string&, const std::string&) const { return {}; }
std::optional<Opened> Open(const std::string&, const std::string&, size_t, std::string& error) {
  error = std::string("cannot be checked in the page (") + kKind + ")";
  return std::nullopt;
}

#endif

}  // namespace kt::net
