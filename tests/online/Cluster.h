#pragma once
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "park/OnlinePlan.h"
#include "platform/net/Server.h"
#include "platform/net/Transport.h"
#include "support/TestSupport.h"

extern char** environ;

namespace online_test {

inline bool HasNatsServer() { return std::system("command -v nats-server > /dev/null 2>&1") == 0; }

#define SKIP_WITHOUT_NATS_SERVER()                                                                    \
  if (!online_test::HasNatsServer())                                                                  \
  GTEST_SKIP() << "nats-server is not installed (scripts/setup installs it): the online tests need a " \
                  "server to talk to"

// Starts `command` (a program and its arguments) with its output in `log`; its process id.
inline pid_t Start(const std::vector<std::string>& command, const std::filesystem::path& log) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0) << command[0];
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

// Waits (at most `seconds` of the wall clock) until `ready` holds.
inline bool WaitFor(const std::function<bool()>& ready, double seconds = 60.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// Whether nothing listens on the loopback port `port` (the machine is shared with other builds' servers).
inline bool PortIsFree(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return free;
}

// A cluster of three nodes on loopback ports, each a "kickturn server" of the game binary, with the game's
// buckets and streams kept on all three. Each test takes a range of ports of its own (`range` … + 49: three
// for the players, three above them for the routes, in the first free block of six), so tests can run side
// by side.
class Cluster {
 public:
  explicit Cluster(int range) {
    int first = range;
    while (first + 6 < range + 50 && !(PortIsFree(first) && PortIsFree(first + 1) && PortIsFree(first + 2) &&
                                        PortIsFree(first + 3) && PortIsFree(first + 4) && PortIsFree(first + 5)))
      first += 6;
    for (int i = 0; i < 3; ++i) ports_.push_back(first + i);
    std::string routes;
    for (int p : ports_) routes.append(routes.empty() ? "" : ",").append("nats-route://127.0.0.1:").append(std::to_string(p + 3));
    // The first node's admin password, made before it starts, makes the buckets and streams here.
    const auto password = kt::net::AdminPassword(Folder(ports_[0]));
    EXPECT_TRUE(password);
    for (int p : ports_)
      pids_.push_back(Start({KICKTURN_BINARY, "server", "--host", "127.0.0.1", "--port", std::to_string(p),
                             "--cluster", "kt-test-" + std::to_string(first), "--cluster-port", std::to_string(p + 3), "--routes", routes,
                             "--dir", Folder(p).string()},
                            Log(p)));
    std::string error;
    ready_ = password && kt::net::Provision({Urls()[0]}, online_plan::Plan(), 3, 180000, *password, error);
    std::string logs;
    if (!ready_)
      for (int p : ports_) logs += "--- node " + std::to_string(p) + ":\n" + kt::test::ReadFile(Log(p));
    EXPECT_TRUE(ready_) << error << "\n" << logs;
  }
  // A bucket just made takes a moment to answer on every node.
  void AwaitBuckets();
  ~Cluster() {
    for (pid_t pid : pids_)
      if (pid > 0) ::kill(pid, SIGTERM);
    for (pid_t pid : pids_)
      if (pid > 0) ::waitpid(pid, nullptr, 0);
  }
  // Made, and answering on every node.
  bool ready() {
    if (ready_ && !awaited_) {
      awaited_ = true;
      AwaitBuckets();
    }
    return ready_;
  }
  const std::vector<int>& Ports() const { return ports_; }
  // The node's folder ("kickturn server --dir") and its output.
  std::filesystem::path Folder(int port) const { return dir_ / std::to_string(port); }
  std::filesystem::path Log(int port) const { return dir_ / ("node-" + std::to_string(port) + ".log"); }
  std::vector<std::string> Urls() const {
    std::vector<std::string> urls;
    for (int p : ports_) urls.push_back("nats://127.0.0.1:" + std::to_string(p));
    return urls;
  }
  std::string ServerOption() const {
    std::string option;
    for (const std::string& url : Urls()) option += (option.empty() ? "" : ",") + url;
    return option;
  }
  // Stops the node that serves `url`.
  void Kill(const std::string& url) {
    for (size_t i = 0; i < ports_.size(); ++i)
      if (url.ends_with(std::to_string(ports_[i])) && pids_[i] > 0) {
        ::kill(pids_[i], SIGTERM);
        ::waitpid(pids_[i], nullptr, 0);
        pids_[i] = 0;
      }
  }

 private:
  kt::test::TempDir dir_;
  std::vector<int> ports_;
  std::vector<pid_t> pids_;
  bool ready_ = false;
  bool awaited_ = false;
};

// A link of the test's own to the cluster, waited on: what a hostile client could send.
class Client {
 public:
  explicit Client(const std::vector<std::string>& servers) : link_(kt::net::OpenTransport()) {
    link_->Connect(servers);
    EXPECT_TRUE(Wait([&] { return link_->Online(); }));
  }
  std::string Put(const std::string& bucket, const std::string& key, const std::string& value) {
    std::optional<std::string> result;
    link_->Put(bucket, key, value, [&](bool ok, const std::string& error) { result = ok ? "" : error; });
    EXPECT_TRUE(Wait([&] { return result.has_value(); }));
    return result.value_or("no answer");
  }
  std::string Publish(const std::string& subject, const std::string& data, const std::string& id) {
    std::optional<std::string> result;
    link_->Publish(subject, data, id, [&](bool ok, const std::string& error) { result = ok ? "" : error; });
    EXPECT_TRUE(Wait([&] { return result.has_value(); }));
    return result.value_or("no answer");
  }
  // Many messages at once, each answered before the next goes; the faults of those that failed.
  std::vector<std::string> PublishAll(const std::vector<std::pair<std::string, std::string>>& messages) {
    std::vector<std::string> faults;
    size_t answered = 0;
    for (size_t i = 0; i < messages.size(); ++i)
      link_->Publish(messages[i].first, messages[i].second, "flood-" + std::to_string(i),
                     [&](bool ok, const std::string& error) {
                       ++answered;
                       if (!ok) faults.push_back(error);
                     });
    EXPECT_TRUE(Wait([&] { return answered == messages.size(); }, 240.0));
    return faults;
  }
  std::vector<kt::net::Entry> History(const std::string& bucket, const std::string& key) {
    std::optional<std::vector<kt::net::Entry>> result;
    link_->History(bucket, key, [&](std::vector<kt::net::Entry> entries, const std::string&) { result = std::move(entries); });
    EXPECT_TRUE(Wait([&] { return result.has_value(); }));
    return result.value_or(std::vector<kt::net::Entry>{});
  }

 private:
  bool Wait(const std::function<bool()>& done, double seconds = 30.0) {
    return WaitFor([&] {
      link_->Poll();
      return done();
    }, seconds);
  }
  std::unique_ptr<kt::net::Transport> link_;
};

inline void Cluster::AwaitBuckets() {
  for (const std::string& url : Urls()) {
    Client node({url});
    ready_ = ready_ && WaitFor([&] { return node.Put(online_plan::kClock, "ready", "").empty(); }, 60.0);
  }
  EXPECT_TRUE(ready_) << "the buckets do not answer on every node";
}

}  // namespace online_test
