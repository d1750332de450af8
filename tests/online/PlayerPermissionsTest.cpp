// A player's connection to a server of the game may do what the game does and nothing that administers
// the server: it cannot remove, purge or change a stream or bucket, nor make one. Spoken in the server's
// own line protocol, as any client could, rather than through the game's link, which never asks. The admin
// password that can stays in the server's folder.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "online/Cluster.h"
#include "park/OnlinePlan.h"
#include "platform/net/OwnerFile.h"

namespace {

// Connects without credentials (as the game does) to the node at `port`, publishes one request to
// `subject`, and returns what the server said until it answered a ping.
std::string Ask(int port, const std::string& subject) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  timeval wait{30, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  std::string said;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    const std::string request = "CONNECT {\"verbose\":false,\"pedantic\":false}\r\nSUB _INBOX.test 1\r\nPUB " + subject +
                                " _INBOX.test 2\r\n{}\r\nPING\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char buffer[4096];
    // The answer to the request, if any, comes before the pong; the server's reply to an allowed API call
    // may come after it, which this does not need.
    while (said.find("PONG") == std::string::npos) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      said.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  return said;
}

bool Refused(const std::string& said, const std::string& subject) {
  return said.find("Permissions Violation for Publish to \"" + subject + "\"") != std::string::npos;
}

TEST(PlayerPermissions, APlayerCannotAdministerTheServer) {
  SKIP_WITHOUT_NATS_SERVER();
  online_test::Cluster cluster(43000);
  ASSERT_TRUE(cluster.ready());
  online_test::Client player(cluster.Urls());
  ASSERT_EQ(player.Put(online_plan::kParks, "o00000000000000000000000000000001", "a park"), "");
  const int port = cluster.Ports()[1];
  const std::string parks = std::string("KV_") + online_plan::kParks, visits = online_plan::kVisits;

  const std::string refused[] = {
      "$JS.API.STREAM.PURGE." + parks,       // empty the parks bucket
      "$JS.API.STREAM.DELETE." + parks,      // remove it
      "$JS.API.STREAM.DELETE." + visits,     // remove the visits
      "$JS.API.STREAM.PURGE." + visits,
      "$JS.API.STREAM.UPDATE." + visits,     // change their limits
      "$JS.API.STREAM.MSG.DELETE." + parks,  // remove one revision
      "$JS.API.STREAM.CREATE.MINE",          // make a stream of one's own
      "$JS.API.CONSUMER.DURABLE.DELETE." + visits + ".visits-o00000000000000000000000000000002",
  };
  for (const std::string& subject : refused) EXPECT_TRUE(Refused(Ask(port, subject), subject)) << subject;
  // What the game asks goes through.
  const std::string info = "$JS.API.STREAM.INFO." + parks;
  const std::string said = Ask(port, info);
  EXPECT_NE(said.find("PONG"), std::string::npos) << said;
  EXPECT_FALSE(Refused(said, info)) << said;
  // And the park is still there.
  EXPECT_EQ(player.History(online_plan::kParks, "o00000000000000000000000000000001").size(), 1u);

  // The admin password stays in its file, the owner's alone: not in the configuration, nor in the output.
  const int first = cluster.Ports()[0];
  const auto password = kt::net::AdminPassword(cluster.Folder(first));
  ASSERT_TRUE(password);
  const auto mode = std::filesystem::status(cluster.Folder(first) / kt::net::kAdminPasswordFile).permissions();
  EXPECT_EQ(mode, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(kt::test::ReadFile(cluster.Folder(first) / "nats-server.conf").find(*password), std::string::npos);
  EXPECT_EQ(kt::test::ReadFile(cluster.Log(first)).find(*password), std::string::npos);
}

// Only a word the server's configuration reads as a password is taken from the file; a missing one is made.
TEST(PlayerPermissions, TheAdminPasswordFileHoldsOneLongWord) {
  const struct {
    const char* text;
    bool taken;
  } cases[] = {
      {"kAdminPassword2027\n", true},
      {"short1\n", false},
      {"12345678901234567890\n", false},       // a number to the server
      {"admin password with spaces\n", false},
      {"kAdminPassword2027\"; }\n", false},  // would end the configuration's value
      {"\n", false},
  };
  for (const auto& c : cases) {
    kt::test::TempDir folder;
    ASSERT_TRUE(kt::net::WriteNewOwnerFile(folder / kt::net::kAdminPasswordFile, c.text));
    EXPECT_EQ(kt::net::AdminPassword(folder.path()).has_value(), c.taken) << c.text;
  }
  kt::test::TempDir fresh;
  const auto made = kt::net::AdminPassword(fresh.path());
  ASSERT_TRUE(made);
  EXPECT_GE(made->size(), 32u);
  EXPECT_EQ(kt::net::AdminPassword(fresh.path()), made);  // kept
  // One that others could read is made the owner's alone.
  const auto file = fresh / kt::net::kAdminPasswordFile;
  std::filesystem::permissions(file, std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(kt::net::AdminPassword(fresh.path()), made);
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
