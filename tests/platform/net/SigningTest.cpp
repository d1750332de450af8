/*
 * Makes key pairs, seals small JSON bodies for a named purpose and opens them again, checking that
 * the body and the signer's id come back. Then it alters one thing at a time and looks for the
 * matching fault text. The last test follows a key through its file: made, loaded again, damaged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/net/Signing.h"
#include "support/TestSupport.h"

namespace {

using kt::net::KeyPair;

TEST(Signing, ASealedDocumentOpensAsItsSignerSealedIt) {
  const KeyPair pair = KeyPair::Make();
  EXPECT_EQ(pair.OnlineId().size(), 33u);
  std::string error;
  const auto opened = kt::net::Open(pair.Seal("park", "{\"a\":1}"), "park", 1 << 20, error);
  ASSERT_TRUE(opened) << error;
  EXPECT_EQ(opened->body, "{\"a\":1}");
  EXPECT_EQ(opened->signer, pair.OnlineId());
  EXPECT_NE(KeyPair::Make().OnlineId(), pair.OnlineId());
}

TEST(Signing, ChangedForeignOrOversizedDocumentsDoNotOpen) {
  const KeyPair pair = KeyPair::Make(), other = KeyPair::Make();
  const std::string sealed = pair.Seal("park", "{\"name\":\"Mika\"}");
  std::string changedBody = sealed;
  // Both names have four letters, so the document keeps its shape and length, and only the
  // signature can tell.
  changedBody.replace(changedBody.find("Mika"), 4, "Mike");
  // Another key in place of the signer's, over the same body and signature.
  const std::string otherSealed = other.Seal("park", "{\"name\":\"Mika\"}");
  // Cuts out the text between the quotes after "key":", which is 7 characters long.
  auto keyOf = [](const std::string& text) {
    const size_t at = text.find("\"key\":\"") + 7;
    return text.substr(at, text.find('"', at) - at);
  };
  std::string swappedKey = sealed;
  swappedKey.replace(swappedKey.find(keyOf(sealed)), keyOf(sealed).size(), keyOf(otherSealed));
  struct Case {
    std::string text, purpose;
    size_t maxBytes;
    std::string fault;
  };
  // The untouched document comes back with a wrong purpose and with a 16 byte limit, so each
  // refusal has one cause.
  const Case cases[] = {
      {changedBody, "park", 1 << 20, "does not match"},
      {swappedKey, "park", 1 << 20, "does not match"},
      {sealed, "visit", 1 << 20, "was signed as park"},
      {sealed, "park", 16, "larger than 16 bytes"},
      {"{\"kind\":\"kickturn-signed\"}", "park", 1 << 20, "is not a signed document"},
      {"not json", "park", 1 << 20, "is not a signed document"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(kt::net::Open(c.text, c.purpose, c.maxBytes, error)) << c.fault;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

TEST(Signing, TheKeyFileIsTheOwnersAloneAndKeepsTheId) {
  kt::test::TempDir dir;
  const auto file = dir / "online/key.secret";
  bool made = false;
  const auto first = KeyPair::LoadOrMake(file, made);
  ASSERT_TRUE(first);
  EXPECT_TRUE(made);
  namespace fs = std::filesystem;
  // The mask leaves only the nine read, write and execute bits to compare.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // Loaded again, the same player; a file others could read is made the owner's.
  fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  // made is still true from the first call, so loading has to set it to false.
  const auto again = KeyPair::LoadOrMake(file, made);
  ASSERT_TRUE(again);
  EXPECT_FALSE(made);
  EXPECT_EQ(again->OnlineId(), first->OnlineId());
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // A damaged file is no key, and is left for the player to see.
  std::ofstream(file) << "not a key\n";
  EXPECT_FALSE(KeyPair::LoadOrMake(file, made));
  EXPECT_TRUE(fs::exists(file));
}

}  // namespace
